#pragma once

#include <unordered_map>
#include <vector>

namespace engine {

/// The members of a system (its colliders, say) in the order they joined. Members may join and leave while the roster
/// is being walked; one that joins is not visited by a walk that has already begun.
template <class T>
class Roster {
 public:
  void Add(T& member) {
    if (places_.try_emplace(&member, members_.size()).second) members_.push_back(&member);
  }

  void Remove(T& member) {
    const auto place = places_.find(&member);
    if (place == places_.end()) return;
    members_[place->second] = nullptr;
    places_.erase(place);
    if (walks_ == 0 && members_.size() > 2 * places_.size()) CloseGaps();
  }

  std::size_t Size() const { return places_.size(); }

  template <class Visit>
  void ForEach(Visit&& visit) {
    const Walk walk(walks_);
    for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
      if (members_[i]) visit(*members_[i]);
    }
    if (walks_ == 1 && members_.size() > 2 * places_.size()) CloseGaps();
  }

 private:
  struct Walk {
    explicit Walk(int& walks) : count(++walks) {}
    ~Walk() { --count; }
    int& count;
  };

  void CloseGaps() {
    std::erase(members_, nullptr);
    for (std::size_t i = 0; i < members_.size(); ++i) places_[members_[i]] = i;
  }

  std::vector<T*> members_;
  std::unordered_map<const T*, std::size_t> places_;
  int walks_ = 0;
};

}  // namespace engine
