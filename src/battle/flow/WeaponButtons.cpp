/*
 * Fills two weapon cards from the equipment and hands the chosen gun to the player. Load sets the
 * cards up and arms the starting one; after that, a click passes through CuttingGun, which may
 * refuse it, to Arm. Arm is where the player, the highlights, the saved choice and the time of the
 * last switch are brought into step. Cards must be filled before Arm runs, since it reads the
 * weapon row they point to.
 */
#include "battle/flow/WeaponButtons.h"

#include "battle/player/Player.h"
#include "core/framework/Manager_UI.h"
#include "core/framework/UI_EventListener.h"
#include "core/manager/Manager_Medium.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"

namespace game {
namespace {

/// The equipment slot behind each button.
constexpr int kSlots[] = {slot::kFirstWeapon, slot::kSecondWeapon};
constexpr int kButtonCount = std::size(kSlots);

constexpr double kSwitchSeconds = 1.6;
constexpr int kLentGunCostGold = 4;

constexpr float kRaised = 10;
constexpr float kDimmed = 0.5f;
constexpr float kHighlightSeconds = 0.1f;

const BagItemPtr& ItemOf(int button) { return Record().EquipItems.at(kSlots[button]); }
// A slot counts as empty both when it has no item and when the item's Id is not above zero.
bool HoldsWeapon(int button) { return ItemOf(button) && ItemOf(button)->Id > 0; }

}  // namespace

REGISTER_COMPONENT(GunButton);
REGISTER_COMPONENT(WeaponButtons);

void GunButton::Describe(Fields& fields) { BIND(fields, img_cardIcon, text_cardLv, text_cardPower); }

void GunButton::SetGunBtn(int btnIndex, const BagItemPtr& item) {
  // An empty slot is read as a default item, whose Id still goes through the table. Its level is
  // lifted to 1 and its price is taken as 1.
  const BagItem held = item ? *item : BagItem{};
  const WeaponData& row = Tables().TryGetWeaponData(held.Id);
  gun = {.BtnIndex = btnIndex, .data = &row, .level = std::max(held.Level, 1), .CostGold = held.CostGold};

  Manager_UI::Instance()->SetQualitySptite(*node->Get<Image>(), row.Quality);
  img_cardIcon->sprite = Manager_UI::GetEquipIcon(row.IconName);
  text_cardLv->SetText(std::to_string(gun.level));
  const int price = item ? row.IntensifyPrice : 1;
  text_cardPower->SetText(std::to_string(Manager_Medium::GetZhanDouLi(row.KDPS, gun.level, gun.CostGold, price)));
}

void GunButton::Highlight(bool current) {
  tween::Fade(node->Get<CanvasGroup>(), current ? 1 : kDimmed, kHighlightSeconds).RealTime();
  // The chosen card jumps up at once, while the other sinks back over the highlight time.
  if (current) {
    RectOf(this).SetAnchoredY(kRaised);
  } else {
    tween::AnchoredMoveY(this, 0, kHighlightSeconds).RealTime();
  }
}

void WeaponButtons::Describe(Fields& fields) { BIND(fields, buttons, image_SelectGun); }

void WeaponButtons::Created() {
  for (int i = 0; i < kButtonCount; ++i) {
    UI_EventListener::GET(buttons.at(i))->OnClick.Add(this, [this, i] { CuttingGun(i); });
  }
}

void WeaponButtons::Load() {
  for (int i = 0; i < kButtonCount; ++i) buttons[i]->SetGunBtn(i, ItemOf(i));
  _usingWeapon = nullptr;
  // Goes past CuttingGun, whose checks are for clicks. Arm still notes the time, so the first
  // switch has to wait too.
  Arm(StartingButton());
}

int WeaponButtons::StartingButton() {
  const int last = Record().GunInBattle;
  // A saved number that fits neither card falls back to the first. With 1 saved, an empty second
  // slot and a gun in the first, the answer is 0; if both are empty, 1 stands.
  if (last != 0 && last != 1) return 0;
  const int other = 1 - last;
  return !HoldsWeapon(last) && HoldsWeapon(other) ? other : last;
}

void WeaponButtons::CuttingGun(int index) {
  if (Time::RealNow() - lastCuttingGuntime >= kSwitchSeconds && buttons.at(index) != _usingWeapon) Arm(index);
}

void WeaponButtons::Arm(int index) {
  const Ref<GunButton>& chosen = buttons.at(index);
  if (Medium().SelectLevelData->Kind() == eLevelType::Shot) {
    // _usingWeapon stays null here, so CuttingGun accepts either card once the wait is over.
    Player::Instance()->SetWeaponCurrent(Tables().GetShotWeaponData(), static_cast<int>(Record().lv), kLentGunCostGold);
  } else {
    _usingWeapon = chosen;
    Player::Instance()->SetWeaponCurrent(*chosen->gun.data, chosen->gun.level, chosen->gun.CostGold);
  }

  for (const Ref<GunButton>& button : buttons) button->Highlight(button == chosen);
  image_SelectGun->SetPosition(chosen->node->Position());
  Record().GunInBattle = chosen->gun.BtnIndex;
  lastCuttingGuntime = Time::RealNow();
}

}  // namespace game
