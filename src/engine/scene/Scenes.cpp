/*
 * Keeps each scene as a hidden root node in roots_, with additive scenes after the main one at
 * kMain. Load and Unload only queue a change and return a routine that waits for it. Run carries
 * out at most one change per loading phase, in the order they were asked for.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Faults.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {
constexpr std::size_t kMain = 1;
}

// The slots up to kMain are filled from the start, so there is a main root before any load. Their
// empty names keep them out of Names and spare them the `unloaded` call.
Scenes::Scenes() {
  while (roots_.size() <= kMain) roots_.emplace_back(AsScene(std::make_unique<Node>(), ""))->RefreshActivity();
}

Routine Scenes::Load(std::string name, Mode mode) {
  return Queue([this, name = std::move(name), mode] { LoadNow(name, mode); });
}

Routine Scenes::Unload(std::string name) {
  return Queue([this, name = std::move(name)] {
    // The search starts past kMain, so the main scene cannot be unloaded by name. Of several
    // scenes with one name only the earliest goes; an unknown name changes nothing.
    for (std::size_t i = kMain + 1; i < roots_.size(); ++i) {
      if (roots_[i]->name == name) return UnloadNow(i);
    }
  });
}

void Scenes::LoadNow(const std::string& name, Mode mode) {
  // Built before anything is destroyed, so a throw from here leaves the loaded scenes as they
  // were.
  std::unique_ptr<Node> root = AsScene(BuildTree("Scenes/" + name), name);
  Node& scene = *root;
  if (mode == Mode::Additive) {
    roots_.push_back(std::move(root));
  } else {
    while (roots_.size() > kMain + 1) UnloadNow(roots_.size() - 1);
    MainRoot().DestroyNow();
    // After the swap `root` owns the old main scene, whose name can still be read. The new scene
    // is in place when `unloaded` runs, and its own components wake only after that.
    std::swap(roots_[kMain], root);
    if (!root->name.empty()) faults::Guard(&scene, [&] { unloaded(root->name); });
  }
  scene.RefreshActivity();
}

std::vector<std::string> Scenes::Names() const {
  std::vector<std::string> names;
  for (const auto& root : roots_) {
    if (!root->name.empty()) names.push_back(root->name);
  }
  return names;
}

int Scenes::CountNodes() const {
  int count = 0;
  for (const auto& root : roots_) root->Walk(Node::Search::InactiveToo, [&](Node& node) { count += !node.isScene_; });
  return count;
}

std::vector<Ref<Node>> Scenes::TopNodes() const {
  std::vector<Ref<Node>> nodes;
  for (const auto& root : roots_) {
    for (const auto& child : root->OwnedChildren()) nodes.emplace_back(*child);
  }
  return nodes;
}

Ref<Node> Scenes::Find(std::string_view name) const { return FindWhere(&Node::name, name); }
Ref<Node> Scenes::FindWithTag(std::string_view tag) const { return FindWhere(&Node::tag, tag); }

Ref<Node> Scenes::FindWhere(std::string Node::*member, std::string_view value) const {
  Ref<Node> found;
  for (const auto& root : roots_) {
    root->Walk(Node::Search::ActiveOnly, [&](Node& node) {
      // Walk cannot stop early, so `!found` keeps the first match.
      if (!found && !node.isScene_ && node.*member == value) found = node;
    });
  }
  return found;
}

void Scenes::Run(Phase phase) {
  if (phase != Phase::Loading || changes_.empty()) return;
  changes_.front()();
  // The change is removed and counted only after it has run, which keeps tickets right for changes
  // it queues itself. With 4 done and one running, a new one gets 4 + 2 = 6, and is indeed the
  // sixth to finish.
  changes_.pop_front();
  ++changesDone_;
}

std::unique_ptr<Node> Scenes::AsScene(std::unique_ptr<Node> root, std::string name) {
  root->name = std::move(name);
  root->isScene_ = true;
  return root;
}

Routine Scenes::Queue(std::function<void()> change) {
  changes_.push_back(std::move(change));
  return WaitForChange(changesDone_ + static_cast<int>(changes_.size()));
}

Routine Scenes::WaitForChange(int ticket) const {
  while (changesDone_ < ticket) co_await NextFrame();
}

void Scenes::UnloadNow(std::size_t index) {
  roots_[index]->DestroyNow();
  // Copied because the erase frees the root, and `unloaded` is called after that.
  const std::string name = roots_[index]->name;
  roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(index));
  faults::Guard(&MainRoot(), [&] { unloaded(name); });
}

void Scenes::DestroyAll() {
  for (auto root = roots_.rbegin(); root != roots_.rend(); ++root) (*root)->DestroyNow();
}

}  // namespace engine
