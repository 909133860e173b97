/*
 * Works out from the saved record which tutorial step can still be done, and orders the bag to
 * suit it. NextStep walks the step numbers upwards and asks IsDue about each one. LayOutBag finds
 * its twin through TwinDrone, as the merge step does, so the drones it brings forward are the ones
 * that made that step due.
 */
#include "menus/tutorial/TutorialSteps.h"

#include <algorithm>

namespace game::tutorial {
namespace {

bool IsDrone(const BagItemPtr& item) { return !IsEmpty(item) && item->Tp == eItemType::UAV; }

/// A drone of the bag that has a twin there; null if none has.
BagItemPtr TwinDrone(const std::vector<BagItemPtr>& bag) {
  for (const BagItemPtr& item : bag) {
    const auto isTwin = [&](const BagItemPtr& other) {
      // Without the first test a drone would count as its own twin.
      return other != item && IsDrone(other) && other->Id == item->Id;
    };
    if (IsDrone(item) && std::ranges::any_of(bag, isTwin)) return item;
  }
  return nullptr;
}

bool IsDue(const PlayerInformation& record, int step, bool equipmentIsOpen) {
  const auto state = std::ranges::find(record.GuideData, step, &NovData::ID);
  if (state != record.GuideData.end() && state->IsOver) return false;
  switch (step) {
    // Opening the panel only leads to these two steps, so it is pointless once neither of them is
    // due.
    case kOpenEquipment: return IsDue(record, kMergeDrones, true) || IsDue(record, kEquipDrone, true);
    case kMergeDrones: return TwinDrone(record.BagItems) != nullptr;
    case kEquipDrone:
      return std::ranges::any_of(record.BagItems, IsDrone) && IsEmpty(record.EquipItems.at(slot::kFirstDrone));
    case kGoBack: return equipmentIsOpen;
    default: return true;
  }
}

}  // namespace

NovData& StateOf(PlayerInformation& record, int step) {
  const auto state = std::ranges::find(record.GuideData, step, &NovData::ID);
  return state != record.GuideData.end() ? *state : record.GuideData.emplace_back(NovData{step, false});
}

int NextStep(const PlayerInformation& record, int first, int last, bool equipmentIsOpen) {
  for (int step = first; step <= last; ++step) {
    if (IsDue(record, step, equipmentIsOpen)) return step;
  }
  return kNoStep;
}

void LayOutBag(PlayerInformation& record) {
  const BagItemPtr twin = TwinDrone(record.BagItems);
  // The partition is stable, so both groups keep their order. With drones A and B, the bag A,
  // sword, B, B becomes B, B, A, sword; without a twin every drone comes forward.
  std::stable_partition(record.BagItems.begin(), record.BagItems.end(),
                        [&](const BagItemPtr& item) { return IsDrone(item) && (!twin || item->Id == twin->Id); });
}

}  // namespace game::tutorial
