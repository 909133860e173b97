#pragma once

#include "core/framework/Behaviour.h"

namespace game {

/// A member's name is also that of the panel's template and object.
NAMED_ENUM(UIPanelType, None, UIMainPanel, UIBattleEndPanel, UIBattlePanel, UIDiePanel, UISettingPanel, UIOpenboxPanel,
           UICommentPanel, UIEquipPanel, UITalentPanel, UIStorePanel, UIDialPanel, UISigninPanel, UIRandomPanel,
           UIErniePanel, UIFlyRewardPanel, UIStageRewardPanel_New, UINewPlayerGiftPanel, UISuperGiftPanel);

/// A screen of the game, as the panel stack sees it. A panel is cloned at its first push in a scene, so its first
/// OnEnter comes after Created but before Start. Panel.h has the habits that the panels share.
class UI_Base : public Behaviour {
 public:
  virtual void OnEnter() {}
  /// Another panel was pushed over this one.
  virtual void OnPause() {}
  /// The panel above was popped.
  virtual void OnResume() {}
  virtual void OnExit() {}
  /// The app is quitting with this panel open: whatever it still owes the player goes into the record now.
  virtual void SettleUp() {}
};

}  // namespace game
