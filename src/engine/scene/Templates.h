#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

// Scenes and templates are JSON files, each a tree of objects like this one. Every member is optional.
//
//     { "name": "Lamp",                      // the top object takes the file's name
//       "use": "Templates/props/Post",       // starts from another file; what follows is laid over it
//       "active": false, "tag": "Enemy", "layer": 9,
//       "position": [0, 2, 0], "rotation": [0, 90, 0], "scale": 2,
//       "rect": { ... },                     // short for the component "Rect", which then comes first
//       "components": { "Light": { "range": 4, "enabled": false },
//                       "Light#2": { },      // a second of the same class
//                       "Flicker": null },   // drops one that "use" brought
//       "override": { "Bulb": { ... } },     // laid over the descendant of that name that "use" brought
//       "children": [ { "name": "Moth{}", "count": 3 } ] }   // Moth0, Moth1 and Moth2, after the children of "use"
//
// Fields.h says how a component's fields are written. Whatever is wrong fails the load with the file and the place.
namespace engine {

/// The template at that path, such as "Templates/ui/Button", loaded once for each world.
Template LoadTemplate(const std::string& path);
/// Forgets a loaded template. Its clones live on.
void UnloadTemplate(const std::string& path);

/// A fresh tree from a file, bound and checked, in no scene.
std::unique_ptr<Node> BuildTree(const std::string& path);

}  // namespace engine
