#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/Enums.h"
#include "core/framework/Behaviour.h"
#include "core/save/Manager_Save.h"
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
  /// A save's notice on the banner gives way to it, and comes back after it if it still holds.
  void ShowNotice(const std::string& content, float time);
  /// Opens the banner where it has been placed, for `time` seconds.
  void Unroll(const std::string& content, float time);
  void ShowBanner(bool shown);
  /// In a battle, narrower and off the battle's own bars and buttons.
  void PlaceSaveNotice();
  /// Tells of what befell the save, one notice after another, once the bar can be seen.
  void TellOfSave();
  Routine TellingOfSave();
  /// The save's notice on the banner, caption and all, in the new language.
  void Retell();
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
  /// The banner's width for them in a battle, which leaves room at the side for the battle's progress.
  float saveNoticeWidthInBattle = 600;
  /// Where the others show, and how wide.
  Vec2 noticePosition_;
  float noticeWidth_ = 0;
  /// The latest notice's.
  Sequence noticepanel;
  RoutineHandle telling_;
  /// The save's notice while the banner shows it, and the banner's opening or closing for the save.
  std::optional<SaveNotice> saveShown_;
  Sequence saveBanner_;
};

}  // namespace game
