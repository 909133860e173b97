#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"

namespace engine {

class Node;
using Json = nlohmann::ordered_json;

/// A JSON file among the assets; its path leaves out the ".json". Comments are allowed.
struct JsonFile {
  static Asset<JsonFile> Load(const std::string& path);
  std::shared_ptr<const Json> root;
};

/// A value in a JSON file that knows where it stands. Asking it for what it is not throws a FatalError that names the
/// file and the place.
class Data {
 public:
  /// `json` must outlive this. `scope` is the node from which names of other nodes are looked up.
  Data(const Json& json, std::string place, Node* scope = nullptr);
  static Data Open(const std::string& path);

  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsList() const;
  bool IsObject() const;

  bool Bool() const;
  std::int64_t Integer() const;
  double Number() const;
  const std::string& String() const;
  std::vector<Data> List() const;
  /// In the file's order.
  std::vector<std::pair<std::string, Data>> Members() const;
  bool Has(const std::string& member) const;
  Data operator[](const std::string& member) const;

  Node* Scope() const { return scope_; }
  const std::string& Place() const { return place_; }
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  void Expect(bool holds, std::string_view what) const;

  const Json* json_;
  std::string place_;
  Node* scope_;
};

}  // namespace engine
