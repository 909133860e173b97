#include "battle/flow/FloatingMarks.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/Enemy_Base.h"
#include "battle/flow/BattleTexts.h"
#include "battle/flow/HpFollow.h"
#include "battle/flow/HudSafeArea.h"
#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"

namespace game {
namespace {

/// How a damage number hops off its enemy and falls.
struct Arc {
  /// The part of the drawn hop that it rises by.
  float rise;
  float fall;
  float fallSeconds;
  /// How far aside it lands, as a multiple of how far aside it hopped.
  float drift;
};
constexpr Arc kNormalArc{1, 120, 0.5f, 5};
constexpr Arc kCritArc{0.5f, 200, 0.7f, 2};
constexpr int kWidestHop = 40;
constexpr int kLowestHop = 20;
constexpr int kHighestHop = 50;
constexpr float kHopSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kCritPop = 1.5f;
constexpr float kCritPopSeconds = 0.05f;

const Color kCashGreen{0.45f, 1, 0.25f, 1};
constexpr int kCashBlinks = 8;
constexpr float kCashBlinkSeconds = 0.05f;
constexpr float kCashRise = 40;
constexpr float kCashSeconds = 0.5f;

constexpr float kBuffRise = 30;
constexpr float kBuffFadeInSeconds = 0.1f;
constexpr float kBuffRiseSeconds = 1.5f;
constexpr float kBuffFadesAt = 1.2f;
constexpr float kBuffFadeOutSeconds = 0.3f;

/// 1 on the fighter's line, and 0.6 where the elites stand.
float DepthScale(float z) {
  constexpr float kFighterZ = -45;
  constexpr float kLossPerUnit = 0.4f / 25;
  return 1 - (z - kFighterZ) * kLossPerUnit;
}

/// Where a mark that starts at `start` and keeps within `path` (as offsets from its start) has to start instead, to
/// stay wholly in the safe area all the way.
Vec2 KeptClear(Vec2 start, Bounds2 path) { return start + HudSafeArea::ShiftOf({start + path.min, start + path.max}); }

/// Half the size of a number as it is drawn, outline and all.
Vec2 HalfSize(const Ref<Text>& number, float scale) {
  const Vec2 extent = number->Block().extent + 2 * number->outline * number->size;
  return extent * std::abs(scale) / 2.0f;
}

template <class T>
Ref<T> CloneBeside(const Ref<T>& model) {
  return model->node->Clone(model->node->Parent())->template Get<T>();
}

}  // namespace

REGISTER_COMPONENT(FloatingMarks);

void FloatingMarks::Describe(Fields& fields) {
  BIND(fields, HudTemplate, CritTemplate, cashText, text_BuffHud, BuffTextEff);
  BIND(fields, HPTemplete, EliteHpTemplete, text_EliteZombie);
}

void FloatingMarks::Created() {
  text_EliteZombie->SetText(BattleText(battle_text::kElite));
  Listen(eEventTypeEnum::CreateNewEnemy, &FloatingMarks::CreateHp);
  Listen(eEventTypeEnum::ShowHud, &FloatingMarks::ShowHud);
  Listen(eEventTypeEnum::ShowBuffHud, &FloatingMarks::ShowBuffHud);
  Listen(eEventTypeEnum::ShowAddHp, &FloatingMarks::ShowHpHud);
  Listen(eEventTypeEnum::CollideCrash, &FloatingMarks::ShowCashHud);
}

Ref<Text> FloatingMarks::ShowNumber(Queue& queue, const Ref<Text>& model, Vec3 pos, int value) {
  if (!queue.empty() && !queue.front()->node->IsActive()) {
    queue.push_back(queue.front());
    queue.pop_front();
  } else {
    queue.push_back(CloneBeside(model));
  }
  const Ref<Text>& number = queue.back();
  number->node->SetLocalScale(DepthScale(pos.z));
  RectOf(number).SetAnchoredPosition(Camera::Main()->WorldToCanvas(pos));
  number->SetText(std::to_string(value));
  number->node->SetActive(true);
  return number;
}

void FloatingMarks::ShowHud(Vec3 pos, int value, bool isCrit) {
  const int shown = formulas::SaturatingAdd(value, Record().powerLv);
  const Ref<Text> number =
      isCrit ? ShowNumber(_critHudQue, CritTemplate, pos, shown) : ShowNumber(_normalHudQue, HudTemplate, pos, shown);

  const Arc& arc = isCrit ? kCritArc : kNormalArc;
  const auto aside = static_cast<float>(Decoration().Range(-kWidestHop, kWidestHop));
  const float hop = arc.rise * static_cast<float>(Decoration().Range(kLowestHop, kHighestHop));
  const Vec2 half = HalfSize(number, (isCrit ? kCritPop : 1) * DepthScale(pos.z));
  const Bounds2 path{Vec2(std::min({0.0f, aside, arc.drift * aside}), hop - arc.fall) - half,
                     Vec2(std::max({0.0f, aside, arc.drift * aside}), std::max(0.0f, hop)) + half};
  const Vec2 start = KeptClear(RectOf(number).AnchoredPosition(), path);
  RectOf(number).SetAnchoredPosition(start);
  const float peak = start.y + hop;

  const Sequence flight(number);
  flight.Append(tween::AnchoredMove(number, {start.x + aside, peak}, kHopSeconds));
  if (isCrit) flight.Join(tween::Scale(number, kCritPop * DepthScale(pos.z), kCritPopSeconds).Loops(2, Loop::Yoyo));
  flight.Append(tween::AnchoredMoveY(number, peak - arc.fall, arc.fallSeconds).Ease(Ease::InQuad))
      .Join(tween::AnchoredMoveX(number, start.x + arc.drift * aside, arc.fallSeconds))
      .Append(tween::Scale(number, 0.0f, kShrinkSeconds))
      .AppendCall([number] { number->node->SetActive(false); });
}

void FloatingMarks::ShowCashHud(Vec3 pos, int value) {
  // A new number starts in its model's colour, a reused one in the green it was left in.
  const Ref<Text> number = ShowNumber(_caschQue, cashText, pos, value);
  const Vec2 half = HalfSize(number, DepthScale(pos.z));
  const Vec2 start = KeptClear(RectOf(number).AnchoredPosition(), {-half, Vec2(half.x, half.y + kCashRise)});
  RectOf(number).SetAnchoredPosition(start);

  const Sequence flight(number);
  flight.Append(tween::AnchoredMoveY(number, start.y + kCashRise, kCashSeconds).Linear()).AppendCall([number] {
    number->node->SetActive(false);
    number->color = kCashGreen;
  });
  for (int blink = 1; blink <= kCashBlinks; ++blink) {
    flight.InsertCall(static_cast<float>(blink) * kCashBlinkSeconds,
                      [number, white = blink % 2 == 1] { number->color = white ? kWhite : kCashGreen; });
  }
}

void FloatingMarks::ShowBuffHud(Vec3 pos, int index) { ShowHpHud(pos, BattleText(index)); }

void FloatingMarks::ShowHpHud(Vec3 pos, const std::string& text) {
  Rect& rect = RectOf(text_BuffHud);
  // At the edge of the lane the words would run off the screen, or over the cards.
  const Vec2 half = rect.Size() / 2.0f;
  const Vec2 place = KeptClear(Camera::Main()->WorldToCanvas(pos), {-half, Vec2(half.x, half.y + kBuffRise)});
  rect.SetAnchoredPosition(place);
  text_BuffHud->SetText(text);
  BuffTextEff->Play();

  Sequence(text_BuffHud)
      .Append(tween::Fade(text_BuffHud, 1, kBuffFadeInSeconds))
      .Append(tween::AnchoredMoveY(text_BuffHud, place.y + kBuffRise, kBuffRiseSeconds))
      .Insert(kBuffFadesAt, tween::Fade(text_BuffHud, 0, kBuffFadeOutSeconds));
}

void FloatingMarks::CreateHp(const Ref<Enemy_Base>& enemy, bool isElite) {
  const Ref<HpFollow> bar = CloneBeside(isElite ? EliteHpTemplete : HPTemplete);
  bar->Enemy = enemy;
  enemy->HpSlider = bar;
  bar->ShowHp(false);
  bar->SetHp();
}

}  // namespace game
