#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// An object of a scene: a place in space, the components that give it behaviour, and its children. A template is a
/// tree of nodes too, which belongs to no scene and is only ever cloned.
class Node final : public Object {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  /// A new empty node under `parent`, or at the top of the main scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});
  /// A copy of this tree under `parent` (or at the top of the main scene) with the same name and local placement. The
  /// components' declared fields are copied, and those that point into the tree point into the copy.
  Ref<Node> Clone(Ref<Node> parent = {});
  /// A copy at the top of the main scene, in that pose before its hooks run.
  Ref<Node> Clone(Vec3 position, Quat rotation);
  /// Destroys this tree at the end of the frame.
  void Destroy();
  /// Destroys it after that much scaled time.
  void Destroy(float seconds);
  void DestroyNow();
  /// Moves this tree out of its scene, to where no scene change destroys it.
  void KeepAcrossScenes();

  /// The node's own switch, whatever its ancestors' say.
  bool IsActive() const { return active_; }
  /// Switched on, as are all its ancestors, and in a scene.
  bool IsActiveInScene() const { return activeInScene_; }
  void SetActive(bool active);

  // The tree.

  /// Absent at the top of a scene.
  Ref<Node> Parent() const;
  enum class Keep { WorldPose, LocalPose };
  /// Becomes the last child of `parent`; with none, goes to the top of its scene.
  void SetParent(const Ref<Node>& parent, Keep keep = Keep::WorldPose);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws if there is no such child.
  Ref<Node> Child(int index) const { return children_.at(index).get(); }
  /// A copy of the list, safe to walk while the tree changes.
  std::vector<Ref<Node>> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  /// Becomes the last of its siblings, which the interface draws in front.
  void MoveToFront();
  /// Follows a path of children's names, "Arm/Hand".
  Ref<Node> Find(std::string_view path) const;
  /// The first descendant of that name, active or not.
  Ref<Node> FindDescendant(std::string_view descendant) const;
  /// Whether this is `ancestor` or lies under it.
  bool IsWithin(const Node& ancestor) const;
  std::string Path() const override;

  enum class Search { ActiveOnly, InactiveToo };
  /// Visits this node and its descendants, parents first. `visit` must leave the tree's shape alone.
  template <class Visit>
  void Walk(Search search, Visit&& visit) {
    visit(*this);
    for (const auto& child : children_) {
      if (child->active_ || search == Search::InactiveToo) child->Walk(search, visit);
    }
  }

  // Components. A lookup that finds nothing answers an absent Ref.

  template <class T>
  Ref<T> Add() {
    T& component = static_cast<T&>(Attach(&MakeComponent<T>));
    static_cast<Component&>(component).CatchUp();
    return component;
  }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* found = CastTo<T>(*component)) return found;
    }
    return {};
  }

  template <class T>
  Ref<T> GetOrAdd() {
    Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }

  /// On this node or its nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  /// On this node or the first descendant that has one.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::ActiveOnly) {
    Ref<T> found;
    Walk(search, [&](Node& node) {
      if (!found) found = node.Get<T>();
    });
    return found;
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    Walk(search, [&](Node& node) {
      for (const auto& component : node.components_) {
        if (T* found = CastTo<T>(*component)) all.emplace_back(found);
      }
    });
    return all;
  }

  /// Calls `hook` on each of this node's components, as a guarded step of its own.
  void Notify(const std::function<void(Component&)>& hook);
  /// For the engine's own walks, which run no game code meanwhile.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  const std::vector<std::unique_ptr<Node>>& OwnedChildren() const { return children_; }

  // Placement, relative to the parent.

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // Placement in the world.

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The product of the scales from the top down; exact unless a stretched ancestor has turned children.
  Vec3 Scale() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void SetPose(Vec3 position, Quat rotation);

  // By nothing, as when the game is paused, a node stays exactly as it was, without even a rounding error.

  /// Moves along the world's axes.
  void Move(Vec3 offset) {
    if (offset != Vec3(0)) SetPosition(Position() + offset);
  }
  /// Moves along the node's own axes, in world units.
  void MoveSelf(Vec3 offset) { Move(Rotation() * offset); }
  /// Turns about the world's axes.
  void Turn(Vec3 degrees) {
    if (degrees != Vec3(0)) SetRotation(FromEuler(degrees) * Rotation());
  }
  /// Turns about the node's own axes.
  void TurnSelf(Vec3 degrees) { SetLocalRotation(rotation_ * FromEuler(degrees)); }
  /// Does nothing when the point is the node's own position.
  void LookAt(Vec3 point);

  const Mat4& LocalToWorld() const;
  Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
  /// Along an axis that is scaled to nothing, every point is at 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class Scenes;
  friend class TreeBuilder;
  friend class World;

  /// A dynamic_cast; for a final class, which nothing derives from, the dynamic type alone tells, and more cheaply.
  template <class T>
  static T* CastTo(Component& component) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
      return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
    } else {
      return dynamic_cast<T*>(&component);
    }
  }

  Component& Attach(Component::Factory factory);
  void Remove(Component& component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  std::unique_ptr<Node> Copy();
  /// Puts a finished tree under `parent` and wakes it.
  static Ref<Node> Plant(std::unique_ptr<Node> tree, Node& parent);
  void RefreshActivity();
  void MarkActivity(std::vector<Component*>& changed);
  void MarkMoved();

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1};
  mutable Mat4 localToWorld_{1};
  mutable bool moved_ = true;
  bool active_ = true;
  bool activeInScene_ = false;
  /// The hidden node that holds a scene's top nodes.
  bool isScene_ = false;
  bool dying_ = false;
};

/// A tree to clone. In a file, a field of this type takes the path of one: "Templates/ui/Button".
using Template = Ref<Node>;

/// A parameter that takes a node, or a component in place of its node, however the caller holds it.
class AnyNode {
 public:
  AnyNode(Node& node) : node_(node) {}
  AnyNode(Component& component) : node_(*component.node) {}
  AnyNode(Component* component) : AnyNode(*component) {}
  template <class T>
  AnyNode(const Ref<T>& ref) : AnyNode(*ref) {}

  Node& operator*() const { return node_; }
  Node* operator->() const { return &node_; }

 private:
  Node& node_;
};

}  // namespace engine
