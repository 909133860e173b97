/*
 * Carries a shot's data into the shared flight code and turns its outcome into TakeHit calls. A
 * rocket's damage passes from its ShotInfo to a blast cloned at the point of impact, which deals
 * it on contact. The chain bolt keeps one effect for each place, moves it to the stop of the same
 * index and plays it on a strike.
 */
#include "testscene/TestProjectiles.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace game {

REGISTER_COMPONENT(TestBullet);
REGISTER_COMPONENT(TestRocketExplod);
REGISTER_COMPONENT(TestThunderBullet);
REGISTER_COMPONENT(TestFireArea);

namespace {

constexpr float kBlastSeconds = 0.6f;
/// How long a rocket that hit nothing stays, for its smoke to clear.
constexpr float kDudSeconds = 0.6f;

}  // namespace

void TestBullet::Describe(Fields& fields) {
  Projectile::Describe(fields);
  BIND_OPTIONAL(fields, bomb);
}

void TestBullet::InitBullet(const ShotInfo& shot) {
  // Set before Launch, so that a bullet used again does not take its last shot's choice into
  // Arrive.
  willBomb = shot.willBomb;
  Launch(shot);
}

void TestBullet::Explode(Vec3 point, const ShotInfo& shot) {
  const Ref<Node> blast = bomb->Clone(point, kNoRotation);
  // The field starts at 0, so a contact before this line would do no damage.
  blast->Get<TestRocketExplod>()->socketdamage = shot.damage;
  blast->Destroy(kBlastSeconds);
  node->Destroy();
}

void TestBullet::Arrive() {
  if (willBomb) {
    node->Destroy(kDudSeconds);
  } else {
    Projectile::Arrive();
  }
}

void TestRocketExplod::ContactEntered(Collider& other) {
  if (const Ref<Target> target = Target::Of(other)) target->TakeHit(socketdamage, false);
}

void TestThunderBullet::Init(const std::vector<Ref<Target>>& targets, Vec3 firePos, float baseDamage,
                             std::vector<Ref<ParticleSystem>> hitEffects) {
  hits = std::move(hitEffects);
  ChainBolt::Init(targets, firePos, baseDamage);
}

void TestThunderBullet::Stepping(const std::vector<Vec3>& stops) {
  for (std::size_t i = 0; i < stops.size(); ++i) hits.at(i)->node->SetPosition(stops[i]);
}

void TestThunderBullet::Strike(Target& target, int index, Vec3 /*at*/, float baseDamage) {
  target.TakeHit(baseDamage, false);
  hits.at(index)->Play();
}

}  // namespace game
