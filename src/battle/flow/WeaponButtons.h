#pragma once

#include <vector>

#include "core/framework/Behaviour.h"
#include "core/save/PlayerInformation.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

struct WeaponData;

/// The gun behind a card.
struct GunInfo {
  int BtnIndex = 0;
  const WeaponData* data = nullptr;
  int level = 1;
  int CostGold = 0;
};

/// The card of one of the soldier's two guns.
class GunButton final : public Behaviour {
 public:
  GunInfo gun;

  /// Takes the gun of an equipment slot; for an empty one, the pistol that every soldier has.
  void SetGunBtn(int btnIndex, const BagItemPtr& item);
  /// The card of the gun in hand stands out from the other.
  void Highlight(bool current);

  void Describe(Fields& fields) override;

 private:
  Ref<Image> img_cardIcon;
  Ref<Text> text_cardLv, text_cardPower;
};

/// The two cards with which the player switches guns in a battle on foot. On a level that lends the soldier his gun,
/// either card draws another one.
class WeaponButtons final : public Behaviour {
 public:
  /// Fills the cards from the equipment, and arms the soldier with the gun he held last.
  void Load();
  /// Refused for the gun in hand, and while the last switch is still under way.
  void CuttingGun(int index);

  void Describe(Fields& fields) override;
  void Created() override;

 private:
  static int StartingButton();
  void Arm(int index);

  std::vector<Ref<GunButton>> buttons;
  Ref<Node> image_SelectGun;
  /// Absent while the gun in hand is a lent one.
  Ref<GunButton> _usingWeapon;
  /// In real time.
  double lastCuttingGuntime = 0;
};

}  // namespace game
