/*
 * Fits a parent's children to a wanted number, reusing those present before cloning more.
 */
#include "core/framework/Utils.h"

namespace game::Utils {

void FillGrid(engine::AnyNode parent, int count, const OnInitCompleted& handler) {
  const int existing = parent->ChildCount();
  // Child 0 is the pattern for clones, so an empty parent stays empty and the handler is not
  // called.
  if (existing == 0) return;
  for (int index = 0; index < std::max(existing, count); ++index) {
    const bool isNew = index >= existing;
    const engine::Ref<engine::Node> cell = isNew ? parent->Child(0)->Clone(*parent) : parent->Child(index);
    if (!isNew) cell->SetActive(index < count);
    if (index < count && handler) handler(cell, count, index, isNew);
  }
}

}  // namespace game::Utils
