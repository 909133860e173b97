#pragma once

#include <functional>
#include <vector>

#include "engine/scene/World.h"

namespace platform {

/// How the outside answers a game: never inside the call that asked, but at the start of the world's next frame.
class Mailbox final : public engine::System {
 public:
  static Mailbox& Current() { return engine::World::Current().Get<Mailbox>(); }

  void Post(std::function<void()> message) { messages_.push_back(std::move(message)); }
  void Run(engine::Phase phase) override;

 private:
  std::vector<std::function<void()>> messages_;
};

}  // namespace platform
