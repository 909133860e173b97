/*
 * Fills the bar from the record in Start, then redraws each part on the event that concerns it.
 * One banner serves two kinds of notice: ShowNotice plays a passing text at once, while
 * TellingOfSave works through the save's notices and waits its turn. They share noticepanel, the
 * latest banner sequence, and saveShown_, which holds a save's notice only while it is being
 * shown; clearing it is how ShowNotice tells the routine that it was interrupted.
 */
#include "menus/topbar/UI_FixTopPanel.h"

#include "battle/flow/HudSafeArea.h"
#include "battle/player/Player.h"
#include "core/framework/Panel.h"
#include "core/framework/ResourceMananger.h"
#include "core/manager/Manager_Medium.h"
#include "engine/base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Tweens.h"
#include "menus/topbar/CurrencyCounter.h"
#include "platform/Environment.h"

namespace game {
namespace {

enum TextPosition { kNotice, kStage };

constexpr float kExpSeconds = 0.2f;
constexpr float kLevelUpSeconds = 3;
constexpr float kUnrollSeconds = 0.1f;
constexpr float kRevealSeconds = 0.5f;
constexpr float kNoTimer = -1;
/// Long enough to read a line, and a path.
constexpr float kNotSavedSeconds = 3;
constexpr float kKeptAsideSeconds = 5;

/// A path under the home folder in the short form that players know.
std::string Shown(const std::filesystem::path& path) {
  const std::string home = platform::environment::Variable("HOME");
  const std::string whole = path.lexically_normal().string();
  // The slash in the test keeps a sibling folder out: with a home of /home/p, /home/p/save becomes
  // ~/save, but /home/pq/save stays whole.
  if (home.empty() || home == "/" || !whole.starts_with(home + "/")) return whole;
  return "~" + whole.substr(home.size());
}

std::string TextOf(const SaveNotice& notice) {
  switch (notice.kind) {
    case SaveNotice::Kind::NotSaved: return Medium().GetPublicContent(public_text::kNotSaved);
    case SaveNotice::Kind::Unreadable:
      if (!notice.identifierKeptAs.empty()) {
        return Format(Medium().GetPublicContent(public_text::kUnreadableSaveAndIdentifier), Shown(notice.keptAs),
                      Shown(notice.identifierKeptAs));
      }
      return Format(Medium().GetPublicContent(public_text::kUnreadableSave), Shown(notice.keptAs));
    case SaveNotice::Kind::Repaired:
      return Format(Medium().GetPublicContent(public_text::kRepairedSave), Shown(notice.keptAs));
  }
  return {};
}

Tween Slide(const Ref<Slider>& bar, float to) { return tween::SliderValue(bar, to, kExpSeconds).Linear().RealTime(); }

void PlayLevelUp() {
  const Ref<Player> player = Player::Existing();
  // Without a player in the scene the bar still shows the new level, but there is nothing to hang
  // the effect on.
  if (!player) return;
  const Ref<Node> effect = ResourceMananger::Instance()->GetEffect("LevelUp")->Clone(player->node);
  effect->SetLocalPosition(kZero);
  effect->Destroy(kLevelUpSeconds);
}

}  // namespace

REGISTER_COMPONENT(UI_FixTopPanel);

void UI_FixTopPanel::Describe(Fields& fields) {
  BIND(fields, go_lvpanel, go_stagepanel, expSlider, text_Lv, text_Newlv, text_Desstage, Money, Gold);
  BIND(fields, go_buffRoot, go_buff, sp_allBuff);
  BIND(fields, cg_noticepanel, go_noticebg, text_notice, text_noticecontent, noticebgOriginScale, saveNoticePosition,
       saveNoticeWidthInBattle);
}

void UI_FixTopPanel::Start() {
  // Kept before a save's notice can move or narrow the banner, since ShowNotice restores both from
  // here.
  noticePosition_ = RectOf(cg_noticepanel).AnchoredPosition();
  noticeWidth_ = RectOf(go_noticebg).Width();
  go_stagepanel->SetActive(false);
  go_lvpanel->SetActive(true);
  text_Lv->SetText(std::to_string(FloorToInt(Record().lv)));
  // The whole part of lv is the level and the fraction is the progress to the next: 3.75 shows 3
  // and a bar three quarters full.
  expSlider->SetValue(glm::fract(Record().lv));
  SetContent();
  UpdateMoney(kZero, false);
  UpdateGold(kZero, false);

  Listen(eEventTypeEnum::UpdateFixTopExp, &UI_FixTopPanel::UpdateExp);
  Listen(eEventTypeEnum::UpdateFixTopMoney, &UI_FixTopPanel::UpdateMoney);
  Listen(eEventTypeEnum::UpdateFixTopGold, &UI_FixTopPanel::UpdateGold);
  Listen(eEventTypeEnum::ShowNotice, &UI_FixTopPanel::ShowNotice);
  Listen(eEventTypeEnum::BlackFadeOut, &UI_FixTopPanel::Fadeout);
  Listen(eEventTypeEnum::ShowBuffIcon, &UI_FixTopPanel::ShowBuffIcon);
  Listen(eEventTypeEnum::ShowBuff, &UI_FixTopPanel::ShowBuff);
  Listen(eEventTypeEnum::SaveNotice, &UI_FixTopPanel::TellOfSave);
  Listen(eEventTypeEnum::MainSetLanguage, &UI_FixTopPanel::Retell);
  // Buffs already in force get icons without a timer, so these start no routine that would remove
  // the buff.
  for (const BuffType type : Medium().stageAllBuff) ShowBuffIcon(type, kNoTimer);
  // Notices that came before the listener was added would otherwise wait for the next event.
  TellOfSave();
}

void UI_FixTopPanel::SetContent() {
  text_notice->SetText(TextOf("FixupPanel", kNotice));
  text_Desstage->SetText(TextOf("FixupPanel", kStage));
}

void UI_FixTopPanel::UpdateMoney(Vec3 pos, bool show) {
  Money->SetAmount(Record().money);
  if (show) Money->FlyFrom(pos);
}

void UI_FixTopPanel::UpdateGold(Vec3 pos, bool show) {
  Gold->SetAmount(Record().gold);
  if (show) Gold->FlyFrom(pos);
}

void UI_FixTopPanel::UpdateExp(float value) {
  const int level = FloorToInt(Record().lv);
  // Subtracting gives the level before the gain: at lv 4.1 after a gain of 0.3 it was 3.8, so 4 -
  // 3 = 1 level was crossed, and the bar runs to its end before it starts again from 0.
  const int gained = level - FloorToInt(Record().lv - value);
  if (gained == 0) Slide(expSlider, glm::fract(Record().lv));
  if (gained != 1) return;
  PlayLevelUp();
  Slide(expSlider, 1).OnComplete(this, [this, level] {
    expSlider->SetValue(0);
    text_Newlv->SetText(std::to_string(level));
    text_Lv->SetText(std::to_string(level));
    // Read anew, since more kills may have come in while the bar filled.
    Slide(expSlider, glm::fract(Record().lv));
  });
}

void UI_FixTopPanel::ShowNotice(const std::string& content, float time) {
  // Left running, the save's notice would close the banner over this one when its own time is up.
  saveShown_.reset();
  saveBanner_.Kill();
  RectOf(cg_noticepanel).SetAnchoredPosition(noticePosition_);
  RectOf(go_noticebg).SetWidth(noticeWidth_);
  Unroll(content, time);
}

void UI_FixTopPanel::Unroll(const std::string& content, float time) {
  text_noticecontent->SetText(content);
  ShowBanner(true);
  go_noticebg->SetLocalScale(noticebgOriginScale);
  // `time` is the hold alone; opening and closing add 0.1 s each, so a notice of 3 s occupies the
  // banner for 3.2 s.
  noticepanel = Sequence(this)
                    .Append(tween::ScaleY(go_noticebg, 1, kUnrollSeconds).Linear())
                    .AppendInterval(time)
                    .Append(tween::ScaleY(go_noticebg, 0, kUnrollSeconds).Linear())
                    .AppendCall([this] { ShowBanner(false); });
}

void UI_FixTopPanel::ShowBanner(bool shown) {
  cg_noticepanel->alpha = shown ? 1 : 0;
  cg_noticepanel->takesInput = shown;
}

void UI_FixTopPanel::PlaceSaveNotice() {
  Rect& panel = RectOf(cg_noticepanel);
  // Place and width are set before measuring, because the shift is reckoned from them. An existing
  // HudSafeArea is taken as the sign of a battle.
  panel.SetAnchoredPosition(saveNoticePosition);
  RectOf(go_noticebg).SetWidth(HudSafeArea::Instance ? saveNoticeWidthInBattle : noticeWidth_);
  // Measured open, as it will show.
  const Vec3 scale = go_noticebg->LocalScale();
  go_noticebg->SetLocalScale(kOne);
  const Bounds2 open = DrawnBounds(*go_noticebg);
  go_noticebg->SetLocalScale(scale);
  // It stays put over whatever floats by, as the battle's buttons do.
  panel.SetAnchoredPosition(saveNoticePosition + HudSafeArea::ShiftOf(open, false));
}

void UI_FixTopPanel::TellOfSave() {
  // A running routine asks for the next notice itself, so a second one would only contend for the
  // banner.
  if (!telling_.IsRunning()) telling_ = StartRoutine(TellingOfSave());
}

Routine UI_FixTopPanel::TellingOfSave() {
  Manager_Save& save = *Medium().save;
  const auto holds = [&save](const SaveNotice& notice) {
    const SaveNotice* next = save.NextNotice();
    return next && *next == notice;
  };
  // The menu's bar is revealed only once the road behind it has come.
  while (node->Get<CanvasGroup>()->alpha < 1) co_await NextFrame();
  while (save.NextNotice()) {
    // It waits for the banner, whose close would otherwise cut it short.
    while (noticepanel.IsAlive()) co_await NextFrame();
    // Asked again, since the wait may have outlasted the notice.
    const SaveNotice* next = save.NextNotice();
    if (!next) break;
    // A copy, so that it can still be compared with the save's next notice over the following
    // frames, when that may have changed.
    const SaveNotice notice = *next;
    PlaceSaveNotice();
    Unroll(TextOf(notice), notice.kind == SaveNotice::Kind::NotSaved ? kNotSavedSeconds : kKeptAsideSeconds);
    saveShown_ = notice;
    saveBanner_ = noticepanel;
    while (saveBanner_.IsAlive() && saveShown_ && holds(notice)) co_await NextFrame();
    // One that another notice took the place of is shown again once that one is done, and one that a change of scene
    // cut short is shown again on the next bar.
    if (!saveShown_) continue;
    saveShown_.reset();
    // If the notice still holds with saveShown_ intact, the banner ran its full time, so only now
    // is the save told that it was shown.
    if (holds(notice)) {
      save.NoticeShown();
    } else if (saveBanner_.IsAlive()) {
      // A failed save that a later one has made good.
      saveBanner_.Kill();
      // Both handles take the closing too, so that the loop waits for it and ShowNotice can kill
      // it.
      saveBanner_ = noticepanel =
          Sequence(this).Append(tween::ScaleY(go_noticebg, 0, kUnrollSeconds).Linear()).AppendCall([this] {
            ShowBanner(false);
          });
    }
  }
}

void UI_FixTopPanel::Retell() {
  if (!saveShown_) return;
  // Its caption too, which otherwise waits for the next bar.
  SetContent();
  // Only the words change; the running sequence and its remaining time are left alone.
  text_noticecontent->SetText(TextOf(*saveShown_));
}

// Raising the alpha to 1 also releases TellingOfSave, which waits for a fully visible bar.
void UI_FixTopPanel::Fadeout() { tween::Fade(node->Get<CanvasGroup>(), 1, kRevealSeconds); }

void UI_FixTopPanel::ShowBuffIcon(BuffType type, float time) {
  const Ref<Node> icon = go_buff->IsActive() ? go_buff->Clone(go_buff->Parent()) : go_buff;
  icon->SetActive(true);
  icon->Get<Image>()->sprite = sp_allBuff.at(static_cast<std::size_t>(type));
  if (time > 0) StartRoutine(WaitToCancleBuff(type, icon, time));
}

Routine UI_FixTopPanel::WaitToCancleBuff(BuffType type, Ref<Node> icon, float time) {
  co_await Seconds(time);
  Medium().RemoveBuff(type);
  // The model is only hidden, since later icons are cloned from it.
  if (icon == go_buff) {
    icon->SetActive(false);
  } else {
    icon->Destroy();
  }
}

}  // namespace game
