/*
 * Turns a JSON file into a tree of nodes in two stages. The first works on JSON alone: Expand
 * starts from the file that "use" names, and LayOver puts the object's own members on top, until
 * one plain tree is left. TreeBuilder then makes the nodes and components from that tree.
 * BuildTree does both stages afresh on each call, while LoadTemplate keeps the finished tree in
 * the current world's Library under its path.
 */
#include "engine/scene/Templates.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/Faults.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The file that is built counts as 0, and each "use" adds one. A chain of 16 uses still loads, and
// a 17th fails, which also ends a circle of files.
constexpr int kDeepestUse = 16;

Json Expand(const Json& object, const std::string& place, int uses);

// Looks through the direct children before it goes deeper, so a direct child wins over a deeper
// descendant of the same name. Null if there is none.
Json* FindChild(Json& object, const std::string& name) {
  if (!object.contains("children")) return nullptr;
  for (Json& child : object["children"]) {
    if (child.value("name", "") == name) return &child;
  }
  for (Json& child : object["children"]) {
    if (Json* found = FindChild(child, name)) return found;
  }
  return nullptr;
}

void AppendChild(Json& children, const Json& source, const std::string& place, int uses) {
  Json child = Expand(source, place, uses);
  if (!child.contains("count")) return children.push_back(std::move(child));
  // The count may also come from the top object of a used file, since it is read after expansion.
  // Zero or less adds no child.
  const std::int64_t count = Data(child, place)["count"].Integer();
  // It must go before the copies are made, because TreeBuilder rejects members it doesn't know.
  child.erase("count");
  const std::string name = child.value("name", "");
  const std::size_t gap = name.find("{}");
  for (int i = 0; i < count; ++i) {
    // Starts from the untouched name each time, and fills only the first "{}": "Moth{}" gives
    // Moth0, then Moth1. Without a "{}" all copies share one name.
    if (gap != std::string::npos) child["name"] = std::string(name).replace(gap, 2, std::to_string(i));
    children.push_back(child);
  }
}

void LayOver(Json& base, const Json& layer, const std::string& place, int uses) {
  const Data data(layer, place);
  if (!data.IsObject()) data.Fail("expected an object");
  // Overrides come before this layer's own children are added, so they reach only what the base
  // brought.
  if (data.Has("override")) {
    for (const auto& [name, change] : data["override"].Members()) {
      Json* target = FindChild(base, name);
      if (!target) change.Fail("there is no such object to override");
      LayOver(*target, layer["override"][name], change.Place(), uses);
    }
  }
  for (const auto& [key, value] : layer.items()) {
    if (key == "children") {
      const std::vector<Data> children = data[key].List();
      for (std::size_t i = 0; i < children.size(); ++i) AppendChild(base[key], value[i], children[i].Place(), uses);
    } else if (key == "components" && value.is_object() && base.contains(key)) {
      // Field by field, so that a null can still clear a field.
      for (const auto& [type, fields] : value.items()) {
        Json& component = base[key][type];
        if (component.is_object() && fields.is_object()) {
          // With {"range": 4} laid over {"range": 2, "enabled": false}, the range becomes 4 and
          // "enabled" stays. Nested objects merge the same way, but arrays are replaced whole.
          component.update(fields, /*merge_objects=*/true);
        } else {
          // Reached when the base lacks the component or has dropped it, or when this layer drops
          // it with null. The null stays in the tree until AddComponent skips it.
          component = fields;
        }
      }
    } else if (key == "rect" && value.is_object()) {
      base[key].update(value);
    } else if (key != "use" && key != "override") {
      base[key] = value;
    }
  }
}

Json ExpandFile(const std::string& path, int uses) {
  const Json& file = *assets::Load<JsonFile>(path)->root;
  Json tree = Expand(file, path + ".json", uses);
  // Asks the file and not the tree, so a name that came through "use" doesn't count.
  // "Templates/ui/Button" becomes "Button"; without a slash, rfind gives npos, and adding 1 wraps
  // to 0, which takes the whole path.
  if (!file.contains("name")) tree["name"] = path.substr(path.rfind('/') + 1);
  return tree;
}

/// The object with every "use", "override" and "count" in it carried out.
Json Expand(const Json& object, const std::string& place, int uses) {
  Json tree = Json::object();
  if (object.contains("use")) {
    const Data use = Data(object, place)["use"];
    if (uses == kDeepestUse) use.Fail("the template uses itself");
    binding::LoadFor(use, [&] { tree = ExpandFile(use.String(), uses + 1); });
  }
  LayOver(tree, object, place, uses);
  return tree;
}

struct Library final : System {
  /// Null while the template is being built.
  std::map<std::string, std::unique_ptr<Node>> templates;
};

}  // namespace

/// Makes the nodes and components of an expanded file, and then binds their fields, which may point at any of them.
class TreeBuilder {
 public:
  explicit TreeBuilder(std::string file) : file_(std::move(file)) {}

  std::unique_ptr<Node> Build(Json& tree) {
    auto root = std::make_unique<Node>();
    Fill(*root, tree);
    // Three passes, since a field may point at a component that comes later in the tree, and
    // Loaded may count on the fields of others being read.
    for (const auto& [component, data] : components_) Fields::Of(*component).Read(data);
    for (const auto& [component, data] : components_) {
      try {
        component->Loaded();
      } catch (const std::exception& error) {
        data.Fail(error.what());
      }
    }
    return root;
  }

 private:
  void Fill(Node& node, Json& object) {
    // The name goes first because the node's path, used in every message below, is taken right
    // after.
    if (object.contains("name")) node.name = Data(object, file_)["name"].String();
    const std::string place = file_ + ": " + node.Path();
    Vec3 euler{0};
    for (const auto& [key, value] : Data(object, place).Members()) {
      if (key == "active") {
        ReadValue(node.active_, value);
      } else if (key == "tag") {
        ReadValue(node.tag, value);
      } else if (key == "layer") {
        ReadValue(node.layer, value);
      } else if (key == "position") {
        ReadValue(node.position_, value);
      } else if (key == "rotation") {
        ReadValue(euler, value);
      } else if (key == "scale") {
        ReadValue(node.scale_, value);
      } else if (key == "components") {
        value.Members();
      } else if (key != "name" && key != "rect" && key != "children") {
        value.Fail("an object has no such member");
      }
    }
    node.SetLocalEuler(euler);

    if (object.contains("rect")) AddComponent(node, "Rect", object["rect"], place);
    if (object.contains("components")) {
      for (auto& [type, fields] : object["components"].items()) AddComponent(node, type, fields, place);
    }
    if (object.contains("children")) {
      // The child is adopted before it is filled, so that it already has its parent when its path
      // is taken.
      for (Json& child : object["children"]) Fill(node.Adopt(std::make_unique<Node>()), child);
    }
  }

  void AddComponent(Node& node, const std::string& type, Json& fields, const std::string& place) {
    if (fields.is_null()) return;
    const Data data(fields, place + ": " + type, &node);
    // "Light#2" is looked up as "Light". Without a '#', substr gets npos and keeps the whole type.
    const Component::Factory factory = ComponentRegistration::Find(type.substr(0, type.find('#')));
    if (!factory) data.Fail("there is no such component");
    Component& component = node.Attach(factory);
    if (data.Has("enabled")) {
      component.SetEnabled(data["enabled"].Bool());
      // Applied above through SetEnabled, so it is taken out of the object that holds the
      // component's fields.
      fields.erase("enabled");
    }
    components_.emplace_back(&component, data);
  }

  std::string file_;
  std::vector<std::pair<Component*, Data>> components_;
};

std::unique_ptr<Node> BuildTree(const std::string& path) {
  try {
    Json tree = ExpandFile(path, 0);
    return TreeBuilder(path + ".json").Build(tree);
  } catch (const Json::exception& error) {
    throw FatalError(path + ".json: " + error.what());
  }
}

Template LoadTemplate(const std::string& path) {
  auto& templates = World::Current().Get<Library>().templates;
  const auto [entry, isNew] = templates.try_emplace(path);
  // A null entry means that a load of this path is still under way further up the stack. This
  // throws outside the try block, so that only the outer load, which made the entry, removes it.
  if (!isNew && !entry->second) throw FatalError(path + ".json: the template refers to itself");
  try {
    // Building may load other templates into the same map. The entry stays valid, since inserting
    // into a std::map moves nothing.
    if (isNew) entry->second = BuildTree(path);
  } catch (const FatalError&) {
    // Without this the null entry would stay, and the next attempt would be reported as a template
    // that refers to itself.
    templates.erase(entry);
    throw;
  }
  return entry->second.get();
}

void UnloadTemplate(const std::string& path) { World::Current().Get<Library>().templates.erase(path); }

}  // namespace engine
