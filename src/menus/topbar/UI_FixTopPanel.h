#pragma once

#include <string>
#include <vector>

#include "core/data/Enums.h"
#include "core/framework/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class CurrencyCounter;

/// The bar at the top of the menu and of a battle, in front of every panel: the player's level, coins and gems, the
/// icons of the stage's buffs, and a banner for notices. It reads the record when it starts, and from then on changes
/// only through events.
class UI_FixTopPanel final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 private:
  void SetContent();
  void UpdateMoney(Vec3 pos, bool show);
  void UpdateGold(Vec3 pos, bool show);
  /// `value` is the levels gained, which the record already includes.
  void UpdateExp(float value);
  void ShowNotice(const std::string& content, float time) { Unroll(content, time, noticePosition_); }
  void Unroll(const std::string& content, float time, Vec2 position);
  /// Tells of what befell the save, one notice after another, once the bar can be seen.
  void TellOfSave();
  Routine TellingOfSave();
  /// Reveals the bar along with the menu.
  void Fadeout();
  /// With a time above 0, the buff itself ends when its icon goes.
  void ShowBuffIcon(BuffType type, float time);
  Routine WaitToCancleBuff(BuffType type, Ref<Node> icon, float time);
  void ShowBuff(bool isshow) { go_buffRoot->SetActive(isshow); }

  Ref<Node> go_lvpanel, go_stagepanel;
  Ref<Slider> expSlider;
  Ref<Text> text_Lv, text_Newlv, text_Desstage;
  Ref<CurrencyCounter> Money, Gold;

  Ref<Node> go_buffRoot;
  /// The first icon, and the model of the others.
  Ref<Node> go_buff;
  /// By BuffType.
  std::vector<Asset<Sprite>> sp_allBuff;

  Ref<CanvasGroup> cg_noticepanel;
  Ref<Node> go_noticebg;
  Ref<Text> text_notice, text_noticecontent;
  Vec3 noticebgOriginScale{1, 0, 1};
  /// Where the save's notices show, out of the way of the battle's banners in the middle.
  Vec2 saveNoticePosition{0, 456};
  /// Where the others do.
  Vec2 noticePosition_;
  /// The latest notice's, and how many there have been.
  Sequence noticepanel;
  int unrolled_ = 0;
  RoutineHandle telling_;
};

}  // namespace game
