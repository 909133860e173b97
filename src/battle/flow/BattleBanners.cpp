/*
 * Shows the announcements of a battle: opening lines, the stage banner with the buff just
 * received, the warning of a blood moon or an elite, and the notice for a new pick-up. The warning
 * answers an event, while the others are started by a call. Timing lies in coroutines and tween
 * sequences, and the stage and the received buff are read from Medium().
 */
#include "battle/flow/BattleBanners.h"

#include <algorithm>

#include "battle/flow/BattleTexts.h"
#include "battle/flow/WaveManager.h"
#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "engine/base/Format.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"

namespace game {
namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.5f;

constexpr float kSilenceBeforeLines = 1;
constexpr float kLineSeconds = 1.1f;
constexpr float kStageHoldSeconds = 1.8f;

constexpr float kWarningTextDelay = 0.2f;
constexpr float kWarningFadesAt = 2;
constexpr float kWarningFadeOutSeconds = 0.2f;

constexpr float kBadgePopSeconds = 0.1f;
constexpr float kBadgeSeconds = 1;

// Ties a stage to its text and to the pick-up that appears with it. The search stops at the first
// match, so a second entry for a stage would not be shown.
struct Notice {
  int stage;
  int text;
  const char* pickUp;
};
constexpr Notice kNotices[] = {{1, battle_text::kShoulderGunNotice, "Buff_H"},
                               {2, battle_text::kFirstAidNotice, "Buff_Heal"}};
constexpr float kNoticePickUpZ = -8;
constexpr float kNoticeSlideSeconds = 0.3f;
constexpr float kNoticeSeconds = 3;

}  // namespace

REGISTER_COMPONENT(BattleBanners);

void BattleBanners::Describe(Fields& fields) {
  BIND(fields, Dialog, text_DialogText, text_SectionText, text_StageText, image_StageBG, stageText_BG);
  BIND(fields, BloodMoon, bg_BloodMoon, text_BloodMoon);
  BIND(fields, ReceiveBuff, BuffImage, BuffDes, ReceiveBuffEff, BuffSpriteList, go_notice, text_notice, endX);
}

void BattleBanners::Created() { Listen(eEventTypeEnum::ShowBloodMoon, &BattleBanners::ShowBloodMoon); }

Routine BattleBanners::SayOpeningLines() {
  co_await Seconds(kSilenceBeforeLines);
  // A line takes 1.6 s. The fade-in is not awaited and runs within the first 1.1 s, which leaves
  // 0.8 s at full strength. The fade-out is awaited, so the text changes only while the box is
  // invisible.
  for (const int line : battle_text::kOpeningLines) {
    text_DialogText->SetText(BattleText(line));
    tween::Fade(Dialog, 1, kFadeInSeconds);
    co_await Seconds(kLineSeconds);
    tween::Fade(Dialog, 0, kFadeOutSeconds);
    co_await Seconds(kFadeOutSeconds);
  }
}

void BattleBanners::ShowStage(float delay) {
  const int stage = Medium().currentSelectLevel;
  const int stages = Config().LvCountInSection;
  text_SectionText->SetText(Format(BattleText(battle_text::kSection), formulas::SectionOf(stage, stages)));
  text_StageText->SetText(Format(BattleText(battle_text::kStage), formulas::PlaceInSection(stage, stages), stages));
  ShowReceivedBuff();

  const Sequence banner(this);
  // Brings the text, its background and the sliding strip to one state together. With a strip 400
  // wide, 1 fades in and moves it to -400, and 0 fades out and moves it back to 0.
  const auto bringTo = [&](float shown, float seconds) {
    banner.Append(tween::Fade(text_StageText, shown, seconds))
        .Join(tween::Fade(image_StageBG, shown, seconds))
        .Join(tween::AnchoredMoveX(stageText_BG, -shown * RectOf(stageText_BG).Width(), seconds));
  };
  banner.AppendInterval(delay).RealTime();
  bringTo(1, kFadeInSeconds);
  banner.AppendInterval(kStageHoldSeconds);
  bringTo(0, kFadeOutSeconds);
}

void BattleBanners::ShowReceivedBuff() {
  // Reading the buff also clears it, so the next stage banner does not announce it again. A type
  // that is not among the choosable ones hides the badge.
  const auto* buff = std::ranges::find(kChoosableBuffs, std::exchange(Medium().ReceiveBuffType, BuffType::Null));
  const bool received = buff != std::end(kChoosableBuffs);
  ReceiveBuff->SetActive(received);
  if (!received) return;

  // The place in kChoosableBuffs picks both the picture and the text, so BuffSpriteList and the
  // text ids must follow the same order. A sprite list that is too short makes at() throw.
  const auto index = static_cast<int>(buff - std::begin(kChoosableBuffs));
  BuffImage->sprite = BuffSpriteList.at(index);
  BuffDes->SetText(Medium().GetPublicContent(kFirstChoosableBuffText + index));
  ReceiveBuff->SetLocalScale(0);
  ReceiveBuffEff->Play();
  tween::Scale(ReceiveBuff, 1.0f, kBadgePopSeconds);
  // Counts from the start of the growing, so the badge stands at full size for 1 s.
  After(Seconds(kBadgePopSeconds + kBadgeSeconds), [this] { HideReceiveBuff(); });
}

void BattleBanners::HideReceiveBuff() {
  // The node is switched off only after it has shrunk, or the shrinking would not be seen.
  tween::Scale(ReceiveBuff, 0.0f, kBadgePopSeconds).OnComplete(this, [this] { ReceiveBuff->SetActive(false); });
}

void BattleBanners::ShowBloodMoon(bool IsMoon) {
  BloodMoon->SetActive(true);
  // A warning may arrive while another is still showing. The old sequence would switch the new one
  // off at its end, and its broken-off fades may have left the alphas at any value, hence the
  // zeros below.
  _bloodMoonSeq.Kill();
  bg_BloodMoon->SetAlpha(0);
  text_BloodMoon->SetAlpha(0);
  text_BloodMoon->SetText(BattleText(IsMoon ? battle_text::kBloodMoon : battle_text::kEliteComes));
  // Insert places a fade at a time from the start: the background comes in from 0 to 0.3 s, the
  // text from 0.2 to 0.5 s, and both go from 2 to 2.2 s. The appended call follows the last of
  // them.
  _bloodMoonSeq = Sequence(this)
                      .Append(tween::Fade(bg_BloodMoon, 1, kFadeInSeconds).Linear())
                      .Insert(kWarningTextDelay, tween::Fade(text_BloodMoon, 1, kFadeInSeconds).Linear())
                      .Insert(kWarningFadesAt, tween::Fade(bg_BloodMoon, 0, kWarningFadeOutSeconds).Linear())
                      .Insert(kWarningFadesAt, tween::Fade(text_BloodMoon, 0, kWarningFadeOutSeconds).Linear())
                      .AppendCall([this] { BloodMoon->SetActive(false); });
}

Routine BattleBanners::ShowBattleNotice() {
  const Notice* notice = std::ranges::find(kNotices, Medium().currentSelectLevel, &Notice::stage);
  // Stages without an entry in kNotices get neither a pick-up nor a text.
  if (notice == std::end(kNotices)) co_return;

  WaveManager::Instance()->CreateBuff(notice->pickUp, 0, kNoticePickUpZ);
  go_notice->SetActive(true);
  text_notice->SetText(BattleText(notice->text));
  // Read before the slide, because endX is an offset from here and the panel has to return to this
  // place.
  const float restX = RectOf(go_notice).AnchoredPosition().x;
  tween::AnchoredMoveX(go_notice, restX + endX, kNoticeSlideSeconds);
  // The slide-in is part of this wait, so the panel stands still for 2.7 s.
  co_await Seconds(kNoticeSeconds);
  tween::AnchoredMoveX(go_notice, restX, kNoticeSlideSeconds);
}

}  // namespace game
