/*
 * Drops all the missiles under the first child whenever the node is enabled, each on its own
 * sequence of wait, fall, fuse and blast. Their damage is worked out once, in Created. Disabling
 * the node takes back the player's protection by clearing `IsUsingSkill`.
 */
#include "battle/player/Skill_Missile.h"

#include "battle/flow/WaveManager.h"
#include "battle/player/Player.h"
#include "core/manager/Manager_Medium.h"
#include "engine/tween/Tween.h"

namespace game {

REGISTER_COMPONENT(Skill_Missile);

namespace {

/// The missiles fall left and right by turns, each up to a stride farther than the one before could.
constexpr float kHalfWidth = 5;
constexpr float kNearest = 7.5f;
constexpr float kStride = 3.5f;
/// From where a missile lands to where it appears, and how it lies on that course.
const Vec3 kApproach{0, 18, 36};
const Vec3 kDiveAngles{-150, -180, 0};

constexpr float kGapSeconds = 0.07f;
constexpr float kFallSeconds = 0.8f;
constexpr float kFuseSeconds = 0.1f;
constexpr float kSoundDelay = 0.15f;
/// Squared.
constexpr float kExplodeRange = 60;

}  // namespace

void Skill_Missile::Created() {
  const int talent = Record().TalentLevel(TalentType::AirSupport);
  _damage = Config().SkillDamage + Config().SkillTalent * talent;
}

void Skill_Missile::Enabled() {
  const Ref<Node> missiles = node->Child(0);
  for (int i = 0; i < missiles->ChildCount(); ++i) Drop(missiles->Child(i), i);
}

void Skill_Missile::Disabled() {
  // Existing is asked, and its answer tested, because the player may be gone by the time this node
  // is disabled.
  if (const Ref<Player> player = Player::Existing()) player->IsUsingSkill = false;
}

void Skill_Missile::Drop(const Ref<Node>& missile, int index) {
  const auto order = static_cast<float>(index);
  const float x = index % 2 == 0 ? Chance().Range(-kHalfWidth, 0.0f) : Chance().Range(0.0f, kHalfWidth);
  // The first missile lands at 7.5 exactly; the one with index 4 lands anywhere from 7.5 to 21.5.
  const Vec3 landing{x, 0, Chance().Range(0.0f, kStride) * order + kNearest};
  const auto roll = static_cast<float>(Decoration().Range(0, 360));

  missile->SetLocalPosition(landing + kApproach);
  missile->Child(0)->SetActive(true);
  const Tween spin(
      missile, kFallSeconds, [] {}, [=](float t) { missile->SetLocalEuler(kDiveAngles + kForward * roll * t); });
  // The missile with index 5 waits 0.35 seconds, falls for 0.8 and bursts 0.1 later, 1.25 seconds
  // after the start.
  Sequence(this)
      .AppendInterval(order * kGapSeconds)
      .Append(tween::LocalMove(missile, landing, kFallSeconds).Ease(Ease::InQuad))
      .Join(spin)
      .AppendInterval(kFuseSeconds)
      .AppendCall([this, missile] {
        // Only the visible child is hidden, and Drop shows it again at the next strike.
        missile->Child(0)->SetActive(false);
        WaveManager::Instance()->Explode(missile, kExplodeRange, "BigExplode", _damage, true, kSoundDelay);
      })
      .RealTime();
}

}  // namespace game
