/*
 * Fills a component's declared fields from JSON and copies them between clones. Read first sets
 * the members that the file gives, then looks for a node for each Ref it leaves out. Names and
 * paths become nodes through FindNearest and ResolvePath. For a clone, Assign copies the values
 * and Remap then turns Refs into the source tree towards the copies. Bad input ends in
 * `data.Fail`, which does not return.
 */
#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "engine/base/Strings.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

Node* FindNearest(Node* scope, std::string_view name) {
  for (; scope; scope = scope->Parent().Get()) {
    // Descendants win over the scope itself, and both over anything found from the parent up. A
    // null scope finds nothing.
    if (Ref<Node> found = scope->FindDescendant(name)) return found.Get();
    if (scope->name == name) return scope;
  }
  return nullptr;
}

Node& ResolvePath(std::string_view path, const Data& data) {
  std::string_view rest = path;
  const std::string_view first = TakeUntil(rest, '/');
  // For "Panel/Title", the nearest Panel is found first and Title is then sought only beneath it.
  // There is no going back to try another Panel.
  Node* node = first == "." ? data.Scope() : FindNearest(data.Scope(), first);
  while (node && !rest.empty()) node = node->FindDescendant(TakeUntil(rest, '/')).Get();
  if (!node) data.Fail(fmt::format("there is no object \"{}\"", path));
  return *node;
}

template <int N>
void ReadVector(glm::vec<N, float>& value, const Data& data) {
  if (data.IsNumber()) {
    value = glm::vec<N, float>(static_cast<float>(data.Number()));
    return;
  }
  const std::vector<Data> list = data.List();
  if (list.size() != N) data.Fail(fmt::format("expected {} numbers", N));
  for (int i = 0; i < N; ++i) value[i] = static_cast<float>(list[i].Number());
}

Color ReadColor(const Data& data) {
  // Six digits get full opacity: "#ff8000" becomes "#ff8000ff", which reads as (1, 0.502, 0, 1).
  const std::string text = data.String().size() == 7 ? data.String() + "ff" : data.String();
  const char* end = text.data() + text.size();
  std::uint32_t rgba = 0;
  // Parsing stops at the first character that is not a hex digit, so ending anywhere but at `end`
  // means a bad one. Eight digits just fill the 32 bits.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
    data.Fail("expected a colour, #rrggbb or #rrggbbaa");
  }
  return Color(rgba >> 24, rgba >> 16 & 0xff, rgba >> 8 & 0xff, rgba & 0xff) / 255.0f;
}

}  // namespace

Object* Counterparts::Of(Object* source) const {
  const auto found = copies_.find(source);
  // Null is never a key, so an empty Ref comes back as null.
  return found == copies_.end() ? source : found->second;
}

// Cuts the name off the front of `names`. AddAll calls it from left to right, which pairs each
// name with its value.
std::string_view Fields::NextName(std::string_view& names) { return TakeUntil(names, ','); }

void Fields::Read(const Data& data) const {
  for (const auto& [name, member] : data.Members()) {
    const auto field = std::ranges::find(fields_, name, &Field::name);
    if (field == fields_.end()) member.Fail("there is no such field");
    field->operations->read(field->value, member);
  }
  for (const Field& field : fields_) {
    // A Ref that the file sets to null counts as given, so it stays empty and no namesake is
    // sought.
    if (!field.operations->pointAt || data.Has(std::string(field.name))) continue;
    // An optional field looks no further than its own node's tree, or it would take its neighbour's part.
    Node* scope = data.Scope();
    // A missing scope goes to FindNearest, which accepts null, rather than being dereferenced.
    Node* namesake =
        field.required || !scope ? FindNearest(scope, field.name) : scope->FindDescendant(field.name).Get();
    if (!(namesake && field.operations->pointAt(field.value, *namesake)) && field.required) {
      data.Fail(fmt::format("{} is not set, and no object of that name fits it", field.name));
    }
  }
}

void Fields::Assign(const Fields& source) const {
  // Fields are paired by position and cast without a check, so both sides must come from the same
  // Describe.
  for (std::size_t i = 0; i < fields_.size(); ++i)
    fields_[i].operations->assign(fields_[i].value, source.fields_[i].value);
}

// Needs every pair in `copies` beforehand, as a Ref whose target is not listed keeps pointing at
// the source.
void Fields::Remap(const Counterparts& copies) const {
  for (const Field& field : fields_) field.operations->remap(field.value, copies);
}

namespace binding {

Node& Resolve(const Data& data) {
  const std::string& path = data.String();
  if (!path.starts_with("Templates/")) return ResolvePath(path, data);
  Template loaded;
  LoadFor(data, [&] { loaded = LoadTemplate(path); });
  return *loaded;
}

std::vector<Node*> ResolveAll(const Data& data) {
  std::vector<Node*> nodes;
  if (data.IsString() && data.String().ends_with("/*")) {
    const std::string parent = data.String().substr(0, data.String().size() - 2);
    if (parent.starts_with("Templates/")) {
      for (const std::string& path : assets::FindAll(parent, ".json")) nodes.push_back(LoadTemplate(path).Get());
    } else {
      for (const auto& child : ResolvePath(parent, data).OwnedChildren()) nodes.push_back(child.get());
    }
  } else {
    // A null item keeps its place in the list, so that later entries do not move up.
    for (const Data& item : data.List()) nodes.push_back(item.IsNull() ? nullptr : &Resolve(item));
  }
  return nodes;
}

void FailWithout(const Data& data, const Node& node, const std::type_info& component) {
  data.Fail(fmt::format("{} has no {}", node.Path(), TypeName(component)));
}

void ReadPlain(bool& value, const Data& data) { value = data.Bool(); }
void ReadPlain(std::int64_t& value, const Data& data) { value = data.Integer(); }
void ReadPlain(float& value, const Data& data) { value = static_cast<float>(data.Number()); }
void ReadPlain(double& value, const Data& data) { value = data.Number(); }
void ReadPlain(std::string& value, const Data& data) { value = data.String(); }
void ReadPlain(Vec2& value, const Data& data) { ReadVector(value, data); }
void ReadPlain(Vec3& value, const Data& data) { ReadVector(value, data); }

void ReadPlain(int& value, const Data& data) {
  // Checked at 64 bits before narrowing; 3000000000 would otherwise wrap to a negative int.
  if (!std::in_range<int>(data.Integer())) data.Fail("the number is too large");
  value = static_cast<int>(data.Integer());
}

void ReadPlain(Vec4& value, const Data& data) {
  if (data.IsString()) {
    value = ReadColor(data);
  } else {
    ReadVector(value, data);
  }
}

int ReadEnum(const EnumNames& names, const Data& data) {
  const std::optional<int> value = names.Value(data.String());
  if (!value) data.Fail(fmt::format("there is no member \"{}\"", data.String()));
  return *value;
}

void LoadFor(const Data& data, const std::function<void()>& load) {
  // Read outside the try, so that a failure here is not caught below and given its place a second
  // time.
  data.String();
  try {
    load();
  } catch (const FatalError& error) {
    data.Fail(error.what());
  }
}

}  // namespace binding
}  // namespace engine
