#pragma once

#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Data.h"
#include "engine/base/Enum.h"
#include "engine/scene/Node.h"

/// Declares fields under their own names, inside `Describe`:
///
///     void Lamp::Describe(Fields& fields) { BIND(fields, bulb, colour, seconds); }
///
/// A value that the file leaves out keeps its initial value. A Ref that it leaves out binds to the nearest node that
/// bears the field's name, and fails the load if there is none.
#define BIND(fields, ...) (fields).AddAll(#__VA_ARGS__, true, __VA_ARGS__)
/// The same, but a Ref may stay absent.
#define BIND_OPTIONAL(fields, ...) (fields).AddAll(#__VA_ARGS__, false, __VA_ARGS__)

namespace engine {

/// Which object of a clone stands for which of its source.
class Counterparts {
 public:
  void Add(const Object& source, Object& copy) { copies_.emplace(&source, &copy); }
  /// An object outside the cloned tree stands for itself.
  Object* Of(Object* source) const;

 private:
  std::unordered_map<const Object*, Object*> copies_;
};

/// The declared fields of one component or record. A field can be a number, bool, string, vector, colour ("#rrggbb" or
/// "#rrggbbaa"), NAMED_ENUM, Ref, Asset, a record with its own `Describe`, a type with `void Read(const Data&)`, or a
/// std::vector, std::optional or string-keyed std::map of any of these.
class Fields {
 public:
  template <class T>
  static Fields Of(T& described) {
    Fields fields;
    described.Describe(fields);
    return fields;
  }

  /// Declares a field whose name in files is not its name in the code.
  template <class T>
  void Add(std::string_view name, T& value, bool required = true);

  template <class... T>
  void AddAll(std::string_view names, bool required, T&... values) {
    (Add(NextName(names), values, required), ...);
  }

  /// Sets the fields from a JSON object. A member that is no field fails the load.
  void Read(const Data& data) const;
  void Assign(const Fields& source) const;
  void Remap(const Counterparts& copies) const;

 private:
  /// What can be done with a field, whatever its type.
  struct Operations {
    void (*read)(void* value, const Data& data);
    void (*assign)(void* value, const void* source);
    void (*remap)(void* value, const Counterparts& copies);
    /// Null unless the field is a Ref.
    bool (*pointAt)(void* value, Node& node);
  };

  struct Field {
    std::string_view name;
    void* value;
    const Operations* operations;
    bool required;
  };

  static std::string_view NextName(std::string_view& names);

  std::vector<Field> fields_;
};

namespace binding {

template <class T, template <class...> class Family>
inline constexpr bool kIs = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIs<Family<Args...>, Family> = true;

template <class T>
concept Described = requires(T value, Fields fields) {
  value.Describe(fields);
};

/// The node that a text names: "." for the component's own, a template's path, or names joined by "/", the first of
/// which is looked for under the component's node and then under each ancestor in turn. Fails if there is none.
Node& Resolve(const Data& data);
/// The nodes of a list of such texts; or, for a text that ends in a slash and a star, all the children of that node or
/// all the templates of that folder.
std::vector<Node*> ResolveAll(const Data& data);
[[noreturn]] void FailWithout(const Data& data, const Node& node, const std::type_info& component);

void ReadPlain(bool& value, const Data& data);
void ReadPlain(int& value, const Data& data);
void ReadPlain(std::int64_t& value, const Data& data);
void ReadPlain(float& value, const Data& data);
void ReadPlain(double& value, const Data& data);
void ReadPlain(std::string& value, const Data& data);
/// One number stands for all of a vector's components.
void ReadPlain(Vec2& value, const Data& data);
void ReadPlain(Vec3& value, const Data& data);
void ReadPlain(Vec4& value, const Data& data);
int ReadEnum(const EnumNames& names, const Data& data);
/// Runs `load`, adding the place of `data` to its failure.
void LoadFor(const Data& data, const std::function<void()>& load);

template <class T>
bool PointAt(Ref<T>& ref, Node& node) {
  if constexpr (std::is_same_v<T, Node>) {
    ref = node;
  } else {
    ref = node.Get<T>();
  }
  return static_cast<bool>(ref);
}

template <class T>
void MustPointAt(Ref<T>& ref, Node& node, const Data& data) {
  if (!PointAt(ref, node)) FailWithout(data, node, typeid(T));
}

template <class T>
void Remap(T& value, [[maybe_unused]] const Counterparts& copies) {
  if constexpr (kIs<T, Ref>) {
    value = static_cast<decltype(value.Get())>(copies.Of(value.Get()));
  } else if constexpr (kIs<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) {
    for (auto& element : value) Remap(element, copies);
  } else if constexpr (kIs<T, std::map>) {
    for (auto& entry : value) Remap(entry.second, copies);
  } else if constexpr (kIs<T, std::optional>) {
    if (value) Remap(*value, copies);
  } else if constexpr (Described<T>) {
    Fields::Of(value).Remap(copies);
  }
}

}  // namespace binding

/// Reads a value of any type that a field can have.
template <class T>
void ReadValue(T& value, const Data& data) {
  using namespace binding;
  if constexpr (requires { value.Read(data); }) {
    value.Read(data);
  } else if constexpr (Described<T>) {
    Fields::Of(value).Read(data);
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ReadEnum(NamesOf(value), data));
  } else if constexpr (kIs<T, Ref>) {
    value = nullptr;
    if (!data.IsNull()) MustPointAt(value, Resolve(data), data);
  } else if constexpr (kIs<T, std::shared_ptr>) {
    value = nullptr;
    using Loaded = std::remove_const_t<typename T::element_type>;
    if (!data.IsNull()) LoadFor(data, [&] { value = assets::Load<Loaded>(data.String()); });
  } else if constexpr (kIs<T, std::optional>) {
    value.reset();
    if (!data.IsNull()) ReadValue(value.emplace(), data);
  } else if constexpr (kIs<T, std::map>) {
    value.clear();
    for (const auto& [key, member] : data.Members()) ReadValue(value[key], member);
  } else if constexpr (!kIs<T, std::vector>) {
    ReadPlain(value, data);
  } else if constexpr (kIs<typename T::value_type, Ref>) {
    value.clear();
    for (Node* node : ResolveAll(data)) {
      value.emplace_back();
      if (node) MustPointAt(value.back(), *node, data);
    }
  } else {
    value.clear();
    for (const Data& item : data.List()) {
      typename T::value_type element{};
      ReadValue(element, item);
      value.push_back(std::move(element));
    }
  }
}

/// A record read from a JSON file among the assets.
template <class T>
T ReadAsset(const std::string& path) {
  T value{};
  ReadValue(value, Data::Open(path));
  return value;
}

template <class T>
void Fields::Add(std::string_view name, T& value, bool required) {
  static constexpr Operations kOperations{
      [](void* field, const Data& data) { ReadValue(*static_cast<T*>(field), data); },
      [](void* field, const void* source) { *static_cast<T*>(field) = *static_cast<const T*>(source); },
      [](void* field, const Counterparts& copies) { binding::Remap(*static_cast<T*>(field), copies); },
      []() -> bool (*)(void*, Node&) {
        if constexpr (binding::kIs<T, Ref>) {
          return [](void* field, Node& node) { return binding::PointAt(*static_cast<T*>(field), node); };
        }
        return nullptr;
      }()};
  fields_.push_back({name, &value, &kOperations, required});
}

}  // namespace engine
