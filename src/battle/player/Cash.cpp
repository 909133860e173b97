/*
 * Coins that list themselves with the player while they are enabled, which is the list the dog
 * chooses from. Contact with the player or the dog pays out and returns the coin to the pool,
 * which a "Collecter" does without paying.
 */
#include "battle/player/Cash.h"

#include "battle/Pooled.h"
#include "battle/player/Player.h"
#include "core/framework/ObjectPool.h"
#include "core/manager/Manager_Medium.h"
#include "engine/physics/Collider.h"

namespace game {

REGISTER_COMPONENT(Cash);

void Cash::Enabled() {
  RoadRider::Enabled();
  if (const Ref<Player> player = Player::Existing()) player->cashes.push_back(node);
}

void Cash::Disabled() {
  // Leaving the list here keeps the dog from choosing a coin that has been taken.
  if (const Ref<Player> player = Player::Existing()) std::erase(player->cashes, node);
}

void Cash::ContactEntered(Collider& other) {
  const bool taken = other.HasTag("Player") || other.HasTag("Dog");
  if (taken) PayOut();
  if (taken || other.HasTag("Collecter")) ObjectPool::Instance()->CollectObject(node);
}

void Cash::PayOut() const {
  Sound().PlayOneShot("战斗捡钱");
  Medium().AddLevelMoney(money);
  EventCenter::Broadcast(eEventTypeEnum::CollideCrash, node->Position(), money);
  PlaceEffect("钱币上升", node->Position(), kNoRotation, 1, "CashEffect");
}

}  // namespace game
