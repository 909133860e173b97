/*
 * Reads JSON assets and hands them out as values that carry their own location. JsonFile parses a
 * file into a shared tree, and Data is a light view of one node in it: a pointer, a place text and
 * a scope. Going down through List, Members or the subscript operator makes a new view with a
 * longer place and the same scope. The typed getters check through Expect, which ends in Fail, so
 * an error message carries the whole trail.
 */
#include "engine/assets/Data.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Faults.h"

namespace engine {

Asset<JsonFile> JsonFile::Load(const std::string& path) {
  try {
    const std::string text = assets::Read(path + ".json");
    // Parse errors have to arrive as exceptions, as the catch below adds the file's path to them.
    auto root = std::make_shared<Json>(Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true));
    return std::make_shared<JsonFile>(JsonFile{std::move(root)});
  } catch (const Json::exception& error) {
    throw FatalError(fmt::format("{}.json: {}", path, error.what()));
  }
}

Data::Data(const Json& json, std::string place, Node* scope) : json_(&json), place_(std::move(place)), scope_(scope) {}

Data Data::Open(const std::string& path) { return {*assets::Load<JsonFile>(path)->root, path + ".json"}; }

bool Data::IsNull() const { return json_->is_null(); }
bool Data::IsNumber() const { return json_->is_number(); }
bool Data::IsString() const { return json_->is_string(); }
bool Data::IsList() const { return json_->is_array(); }
bool Data::IsObject() const { return json_->is_object(); }

bool Data::Bool() const {
  Expect(json_->is_boolean(), "true or false");
  return json_->get<bool>();
}

std::int64_t Data::Integer() const {
  // Goes by how the number is written: 3 passes, while 3.0 is stored as floating point and is
  // refused. Number takes both.
  Expect(json_->is_number_integer(), "a whole number");
  return json_->get<std::int64_t>();
}

double Data::Number() const {
  Expect(IsNumber(), "a number");
  return json_->get<double>();
}

const std::string& Data::String() const {
  Expect(IsString(), "a text");
  // The text stays in the tree, so the reference lasts as long as the tree does.
  return json_->get_ref<const std::string&>();
}

std::vector<Data> Data::List() const {
  Expect(IsList(), "a list");
  std::vector<Data> list;
  list.reserve(json_->size());
  // The size before the insertion is the item's index, so the third item of "a.json: guns" stands
  // at "a.json: guns[2]".
  for (const Json& item : *json_) list.emplace_back(item, fmt::format("{}[{}]", place_, list.size()), scope_);
  return list;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
  Expect(IsObject(), "an object");
  std::vector<std::pair<std::string, Data>> members;
  members.reserve(json_->size());
  for (const auto& [name, value] : json_->items()) {
    members.emplace_back(name, Data(value, fmt::format("{}: {}", place_, name), scope_));
  }
  return members;
}

// False for anything but an object, so subscripting a list or a number reports the member as
// missing.
bool Data::Has(const std::string& member) const { return json_->contains(member); }

Data Data::operator[](const std::string& member) const {
  if (!Has(member)) Fail(fmt::format("\"{}\" is missing", member));
  return {json_->at(member), fmt::format("{}: {}", place_, member), scope_};
}

void Data::Fail(std::string_view reason) const { throw FatalError(fmt::format("{}: {}", place_, reason)); }

void Data::Expect(bool holds, std::string_view what) const {
  if (!holds) Fail(fmt::format("expected {}, found {}", what, json_->type_name()));
}

}  // namespace engine
