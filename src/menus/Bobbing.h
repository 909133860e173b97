#pragma once

#include "core/framework/Behaviour.h"

namespace game {

/// Lets a picture float up and down and sway a little, so that a prize on offer looks alive.
class Bobbing final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  /// How far it rises, and how many degrees it leans.
  float height = 6;
  float sway = 2;
  /// Of one rise and fall.
  float seconds = 2.4f;

  float restY_ = 0;
};

}  // namespace game
