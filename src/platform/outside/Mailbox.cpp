/*
 * Delivers posted messages in the loading phase; those posted during delivery wait for the next.
 */
#include "platform/outside/Mailbox.h"

#include "engine/scene/Faults.h"

namespace platform {

void Mailbox::Run(engine::Phase phase) {
  if (phase != engine::Phase::Loading) return;
  for (const auto& message : std::exchange(messages_, {})) engine::faults::Guard(nullptr, message);
}

}  // namespace platform
