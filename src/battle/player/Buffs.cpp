/*
 * Pick-ups that borrow a halo from the pool whenever they are enabled and hand it back once they
 * are touched. Start registers Grant on a signal; contact with the player fires that signal, which
 * sends the pick-up itself to the pool and broadcasts the buff and its name. The concrete buffs
 * pass a type and a text index to the base, and the shoulder gun may have both replaced by its
 * template.
 */
#include "battle/player/Buffs.h"

#include "core/framework/ObjectPool.h"
#include "core/framework/ResourceMananger.h"
#include "core/manager/Manager_Medium.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace game {

REGISTER_COMPONENT(Buff_Cash);
REGISTER_COMPONENT(Buff_Crit);
REGISTER_COMPONENT(Buff_Damage);
REGISTER_COMPONENT(Buff_Heal);
REGISTER_COMPONENT(Buff_Shoulder);
REGISTER_COMPONENT(Hover);

namespace {

constexpr const char* kBuffHaloName = "BuffHalo";
/// How far above the pick-up its name appears.
constexpr float kNameHeight = 2;

}  // namespace

void Buff_Base::Describe(Fields& fields) {
  AutoMove::Describe(fields);
  BIND(fields, BuffColor);
}

void Buff_Base::Enabled() {
  AutoMove::Enabled();
  // A halo still held from an earlier use goes back before a new one is taken.
  ReturnHalo();
  _buffHalo = ObjectPool::Instance()->CreateObject(kBuffHaloName,
                                                   ResourceMananger::Instance()->GetEffect(kBuffHaloName), node, 0);
  _buffHalo->SetLocalPosition(kZero);
  // Buffs of all colours draw on the same pooled halo, so the colour is set afresh each time, and
  // before Play so that the first particles already have it.
  for (const Ref<ParticleSystem>& particles : _buffHalo->GetAllInChildren<ParticleSystem>(Node::Search::InactiveToo)) {
    particles->startColor = BuffColor;
    particles->Play();
  }
}

void Buff_Base::Start() {
  AutoMove::Start();
  OnCreate([this] { Grant(); });
}

void Buff_Base::OnCreate(std::function<void()> callBack) {
  if (BuffEffect.Empty()) BuffEffect.Add(this, std::move(callBack));
}

void Buff_Base::ContactEntered(Collider& other) {
  if (other.HasTag("Collecter")) ReturnHalo();
  if (!other.HasTag("Player")) return;
  ReturnHalo();
  BuffEffect();
  Sound().PlayOneShot("GetDrop");
  Sound().PlayOneShot("捡到道具");
}

void Buff_Base::Grant() const {
  ObjectPool::Instance()->CollectObject(node);
  EventCenter::Broadcast(eEventTypeEnum::GetBuff, buffType, true);
  EventCenter::Broadcast(eEventTypeEnum::ShowBuffHud, node->Position() + kUp * kNameHeight, buffDesIndex);
}

// The exchange empties the member first, so a second call cannot hand the same halo back twice.
void Buff_Base::ReturnHalo() { ObjectPool::Instance()->CollectObject(std::exchange(_buffHalo, nullptr)); }

void Buff_Shoulder::Describe(Fields& fields) {
  Buff_Base::Describe(fields);
  BIND(fields, buffType, buffDesIndex);
}

void Hover::Start() {
  constexpr float kRise = 0.4f;
  constexpr float kSeconds = 0.6f;
  // Each leg takes 0.6 s: a token at height 1 rises to 1.4 and is back after 1.2 s.
  tween::LocalMoveY(node, node->LocalPosition().y + kRise, kSeconds).Ease(Ease::InOutSine).Loops(kForever, Loop::Yoyo);
}

}  // namespace game
