/*
 * Turns paths into nodes and nodes into paths. FindPath goes down step by step from the top of all
 * scenes, and PathTo climbs by recursion to the top and appends one step for each node. Both count
 * in the same lists, ActiveChildren and Matches, so an index that one writes means the same node
 * to the other.
 */
#include "driver/Paths.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"

namespace driver {
namespace {

using engine::Node;
using engine::Ref;
using Nodes = std::vector<Ref<Node>>;

/// With no parent, those at the top of all scenes.
Nodes ActiveChildren(const Ref<Node>& parent) {
  Nodes children = parent ? parent->Children() : engine::Scenes::Current().TopNodes();
  std::erase_if(children, [](const Ref<Node>& child) { return !child->IsActive(); });
  return children;
}

// The ancestor itself is left out, since the walks start at its children.
Nodes Matches(const Ref<Node>& ancestor, std::string_view name) {
  Nodes matches;
  for (const Ref<Node>& child : ActiveChildren(ancestor)) {
    child->Walk(Node::Search::ActiveOnly, [&](Node& node) {
      if (node.name == name) matches.emplace_back(node);
    });
  }
  return matches;
}

// Null if the index is no number or lies past the end.
Ref<Node> At(const Nodes& nodes, std::string_view index) {
  const auto position = engine::ParseNumber<std::size_t>(index);
  return position && *position < nodes.size() ? nodes[*position] : nullptr;
}

Ref<Node> Step(const Ref<Node>& from, std::string_view step) {
  if (step.starts_with('#')) return At(ActiveChildren(from), step.substr(1));
  if (!step.ends_with(']')) return At(Matches(from, step), "0");
  const std::string_view name = engine::TakeUntil(step, '[');
  return At(Matches(from, name), engine::TakeUntil(step, ']'));
}

// A bare name means the first match, so the third node named Cell becomes Cell[2]. A name that is
// empty or holds a space or a character of the path syntax gives way to the child index.
std::string StepTo(const Ref<Node>& node) {
  const auto indexIn = [&](const Nodes& nodes) { return std::ranges::find(nodes, node) - nodes.begin(); };
  if (node->name.empty() || node->name.find_first_of(" /#[]") != std::string::npos) {
    return fmt::format("#{}", indexIn(ActiveChildren(node->Parent())));
  }
  const auto index = indexIn(Matches(node->Parent(), node->name));
  return index == 0 ? node->name : fmt::format("{}[{}]", node->name, index);
}

}  // namespace

Ref<Node> FindPath(std::string_view path) {
  Ref<Node> node;
  do {
    node = Step(node, engine::TakeUntil(path, '/'));
  } while (node && !path.empty());
  return node;
}

std::string PathTo(const Ref<Node>& node) {
  return node->Parent() ? PathTo(node->Parent()) + "/" + StepTo(node) : StepTo(node);
}

}  // namespace driver
