// A node's life and its place in the tree. Its place in space is in NodePlacement.cpp.
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// `owned` must be among `owners`, since the search result is used unchecked. The pointer is moved
// out before the erase, so the object lives on and the others keep their order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& owned) {
  const auto place = std::ranges::find(owners, &owned, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*place);
  owners.erase(place);
  return taken;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  auto node = std::make_unique<Node>();
  node->name = std::move(name);
  return Plant(std::move(node), parent ? *parent : Scenes::Current().MainRoot());
}

Ref<Node> Node::Clone(Ref<Node> parent) { return Plant(Copy(), parent ? *parent : Scenes::Current().MainRoot()); }

Ref<Node> Node::Clone(Vec3 position, Quat rotation) {
  std::unique_ptr<Node> copy = Copy();
  // The copy has no parent yet, so the world pose is stored directly as the local one.
  copy->SetPose(position, rotation);
  return Plant(std::move(copy), Scenes::Current().MainRoot());
}

// Works in two passes. The first builds all nodes and components and records which copy stands for
// which source; only then are fields assigned and remapped, because a field may point at a part of
// the tree that is copied later.
std::unique_ptr<Node> Node::Copy() {
  Counterparts copies;
  std::vector<std::pair<Component*, Component*>> components;
  const auto copyTree = [&](const auto& recurse, const Node& source) -> std::unique_ptr<Node> {
    auto copy = std::make_unique<Node>();
    copy->name = source.name;
    copy->tag = source.tag;
    copy->layer = source.layer;
    copy->active_ = source.active_;
    copy->position_ = source.position_;
    copy->rotation_ = source.rotation_;
    copy->scale_ = source.scale_;
    copies.Add(source, *copy);
    for (const auto& component : source.components_) {
      // Attach, unlike Add, does not call CatchUp, so the half-built copy stays asleep until
      // Plant.
      Component& twin = copy->Attach(component->factory_);
      twin.enabled_ = component->enabled_;
      copies.Add(*component, twin);
      components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : source.children_) copy->Adopt(recurse(recurse, *child));
    return copy;
  };

  std::unique_ptr<Node> tree = copyTree(copyTree, *this);
  for (const auto& [source, twin] : components) {
    const Fields fields = Fields::Of(*twin);
    fields.Assign(Fields::Of(*source));
    fields.Remap(copies);
  }
  return tree;
}

// Only the top node's components hear of the new parent. Under an inactive parent the tree's
// activity does not change, so RefreshActivity calls no CatchUp here.
Ref<Node> Node::Plant(std::unique_ptr<Node> tree, Node& parent) {
  Node& planted = parent.Adopt(std::move(tree));
  planted.Notify(&Component::Reparented);
  planted.RefreshActivity();
  return planted;
}

void Node::Destroy() { World::Current().doomed_.emplace_back(this); }

void Node::Destroy(float seconds) {
  tween::Timer(this, seconds).OnComplete(this, [this] { Destroy(); });
}

void Node::DestroyNow() {
  // A second call, even one from a hook of this same destruction, ends here. The walk below marks
  // descendants too, so a call on one of them also returns at once.
  if (std::exchange(dying_, true)) return;
  // With dying_ set the whole tree counts as inactive, so components that were active catch up
  // with that before they are retired.
  RefreshActivity();

  // The hooks may add to the tree, so go round until nobody is left to tell.
  for (bool again = true; again;) {
    // Components are gathered first and retired after the walk, as Walk forbids changes to the
    // tree's shape. If a hook in round one adds a component, round two retires it and round three
    // finds none and ends the loop.
    std::vector<Component*> untold;
    Walk(Search::InactiveToo, [&](Node& node) {
      node.dying_ = true;
      for (const auto& component : node.components_) {
        if (!component->retired_) untold.push_back(component.get());
      }
    });
    for (Component* component : untold) component->Retire();
    again = !untold.empty();
  }

  // Expiry waits until every hook has run, so that hooks can still reach their relatives through a
  // Ref.
  Walk(Search::InactiveToo, [](Node& node) {
    for (const auto& component : node.components_) component->Expire();
    node.Expire();
  });
  // The graveyard takes ownership, so the memory outlives this call and pointers further up the
  // stack stay valid. A scene's root has no parent and stays with its owner.
  if (parent_) World::Current().graveyard_.push_back(Detach());
}

void Node::KeepAcrossScenes() { SetParent(Scenes::Current().LastingRoot()); }

void Node::SetActive(bool active) {
  active_ = active;
  RefreshActivity();
}

// The whole tree is marked before any hook runs, so that a hook finds its relatives as they will be.
void Node::RefreshActivity() {
  std::vector<Component*> changed;
  MarkActivity(changed);
  for (Component* component : changed) component->CatchUp();
}

// Gathers the components whose node changed, parents before children. Descendants depend on this
// node only through activeInScene_, so an unchanged value ends the descent: switching a node off
// under an inactive parent gathers nothing. A parentless node is active only if it is a scene's
// root, which keeps templates asleep.
void Node::MarkActivity(std::vector<Component*>& changed) {
  const bool active = active_ && !dying_ && (parent_ ? parent_->activeInScene_ : isScene_);
  if (std::exchange(activeInScene_, active) == active) return;
  for (const auto& component : components_) changed.push_back(component.get());
  for (const auto& child : children_) child->MarkActivity(changed);
}

Ref<Node> Node::Parent() const { return parent_ && !parent_->isScene_ ? parent_ : nullptr; }

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
  Node* adopter = parent.Get();
  if (!adopter) {
    // The topmost ancestor is the scene's hidden root, or the top of a template.
    for (adopter = this; adopter->parent_;) adopter = adopter->parent_;
  }
  if (dying_ || adopter == parent_) return;
  // A node without a parent is owned from outside the tree, so Detach could not take it out; a
  // move under its own descendant would make a cycle.
  if (!parent_ || adopter->IsWithin(*this)) throw std::logic_error(name + " cannot go under " + adopter->name);

  // The world placement must be read before Detach, while the old ancestors still count.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  adopter->Adopt(Detach());
  if (keep == Keep::WorldPose) {
    SetPose(position, rotation);
    const Vec3 above = adopter->Scale();
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 under an adopter scaled by 2 becomes a local 3. Where the adopter's
      // scale is 0, the local scale stays as it was. Writing scale_ directly is enough, because
      // Adopt has marked the tree as moved and no matrix has been rebuilt since.
      if (above[axis] != 0) scale_[axis] = scale[axis] / above[axis];
    }
  }
  Notify(&Component::Reparented);
  RefreshActivity();
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::unique_ptr<Node> self = TakeOut(siblings, *this);
  // The node is already out of the list, so the index counts the remaining siblings. Of three
  // siblings two remain: index 5 is clamped to 2 and puts the node last, a negative one puts it
  // first.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::MoveToFront() {
  if (parent_) SetSiblingIndex(parent_->ChildCount());
}

// Commits to the first child that matches each name. With two children called "Arm", of which only
// the second has a "Hand", "Arm/Hand" finds nothing.
Ref<Node> Node::Find(std::string_view path) const {
  const std::string_view first = TakeUntil(path, '/');
  for (const auto& child : children_) {
    if (child->name == first) return path.empty() ? child.get() : child->Find(path);
  }
  return {};
}

// Checks all direct children before going deeper, then searches one child's subtree after another.
// A deep match under the first child therefore wins over a shallower one under the second.
Ref<Node> Node::FindDescendant(std::string_view descendant) const {
  for (const auto& child : children_) {
    if (child->name == descendant) return child.get();
  }
  for (const auto& child : children_) {
    if (Ref<Node> found = child->FindDescendant(descendant)) return found;
  }
  return {};
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Parent() hides the scene's root, so the path starts at the top node.
std::string Node::Path() const { return Parent() ? parent_->Path() + "/" + name : name; }

void Node::Notify(const std::function<void(Component&)>& hook) {
  // By index: a hook may add a component, and none is removed before the frame's end.
  for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
    Component& component = *components_[i];
    if (!component.retired_) faults::Guard(&component, [&] { hook(component); });
  }
}

Component& Node::Attach(Component::Factory factory) {
  Component& component = *components_.emplace_back(factory());
  // Copy needs the factory to make another component of the same type. Both fields are set after
  // construction, so a component's constructor cannot use `node`.
  component.factory_ = factory;
  component.node = this;
  return component;
}

// Keeps the order of DestroyNow: retire, expire, then hand over to the graveyard.
void Node::Remove(Component& component) {
  component.Retire();
  component.Expire();
  World::Current().graveyard_.push_back(TakeOut(components_, component));
}

// Runs no hooks; callers notify and refresh activity once the tree is in place. The child is
// marked as moved because its cached matrices were built from its former ancestors.
Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->MarkMoved();
  return *children_.emplace_back(std::move(child));
}

// Needs a parent. The node is left parentless and owned by the caller.
std::unique_ptr<Node> Node::Detach() { return TakeOut(std::exchange(parent_, nullptr)->children_, *this); }

}  // namespace engine
