#pragma once

#include "battle/player/AutoMove.h"

namespace game {

/// The coin that a dead enemy drops. The soldier or the dog picks it up; one that both miss is lost.
class Cash final : public RoadRider {
 public:
  /// Set by whoever drops the coin.
  int money = 0;

  void Enabled() override;
  void ContactEntered(Collider& other) override;
  void Disabled() override;

 private:
  void PayOut() const;
};

}  // namespace game
