/*
 * Counts and logs what guards catch; Handle rethrows the current exception to sort it by type, so
 * it must be called from within a catch.
 */
#include "engine/scene/Faults.h"

#include <fmt/core.h>

#include "engine/base/Log.h"

namespace engine::faults {
namespace {
int count = 0;
}

int Count() { return count; }
void Reset() { count = 0; }

void Handle(const Object* culprit) {
  try {
    throw;
  } catch (const FatalError&) {
    throw;
  } catch (const std::exception& error) {
    ++count;
    logging::Report(fmt::format("fault in {}: {}", culprit ? culprit->Path() : "a destroyed object", error.what()));
  }
}

}  // namespace engine::faults
