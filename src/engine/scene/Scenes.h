#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Signal.h"
#include "engine/scene/World.h"

namespace engine {

/// The loaded scenes of a world. The scene "X" is the file Scenes/X.json. The main scene is the one loaded singly, and
/// takes the nodes that are made without a parent.
class Scenes final : public System {
 public:
  Scenes();
  static Scenes& Current() { return World::Current().Get<Scenes>(); }

  enum class Mode { Single, Additive };
  /// Scene changes happen in order, one at the start of each frame, whether or not the answer is awaited.
  Routine Load(std::string name, Mode mode = Mode::Single);
  /// Does nothing if no such scene is loaded, or if it is the main one.
  Routine Unload(std::string name);
  /// For the first scene, and for tests: never from inside a frame.
  void LoadNow(const std::string& name, Mode mode = Mode::Single);

  /// Raised with a scene's name after it has gone.
  Signal<const std::string&> unloaded;

  /// The main scene first.
  std::vector<std::string> Names() const;
  const std::string& MainName() const { return MainRoot().name; }
  bool IsChanging() const { return !changes_.empty(); }
  int CountNodes() const;
  /// The nodes without a parent, in all scenes.
  std::vector<Ref<Node>> TopNodes() const;

  // Lookups among the active nodes of all scenes. They walk every tree: keep what they answer.

  Ref<Node> Find(std::string_view name) const;
  Ref<Node> FindWithTag(std::string_view tag) const;
  template <class T>
  std::vector<Ref<T>> FindAll() const {
    std::vector<Ref<T>> all;
    for (const auto& root : roots_) {
      for (Ref<T>& found : root->GetAllInChildren<T>()) all.push_back(std::move(found));
    }
    return all;
  }
  template <class T>
  Ref<T> FindFirst() const {
    for (const auto& root : roots_) {
      if (Ref<T> found = root->GetInChildren<T>()) return found;
    }
    return {};
  }

  void Run(Phase phase) override;

 private:
  friend class Node;
  friend class World;

  Node& LastingRoot() const { return *roots_[0]; }
  Node& MainRoot() const { return *roots_[1]; }
  static std::unique_ptr<Node> AsScene(std::unique_ptr<Node> root, std::string name);
  Routine Queue(std::function<void()> change);
  Routine WaitForChange(int ticket) const;
  void UnloadNow(std::size_t index);
  void DestroyAll();
  Ref<Node> FindWhere(std::string Node::*member, std::string_view value) const;

  /// What outlives scene changes, then the main scene, then the added ones.
  std::vector<std::unique_ptr<Node>> roots_;
  std::deque<std::function<void()>> changes_;
  int changesDone_ = 0;
};

}  // namespace engine
