#pragma once

#include <optional>

#include "core/framework/Behaviour.h"

namespace engine {
class Image;
}

namespace game {

class Enemy_Base;

/// The health bar that floats over an enemy. Each enemy object gets one when it is first made, and keeps it through all
/// its lives in the pool.
class HpFollow final : public Behaviour {
 public:
  Ref<Enemy_Base> Enemy;

  void ShowHp(bool isShow);
  /// Fills the bar by the enemy's hit points.
  void SetHp();
  /// 1 is full.
  void SetHp(int value);

  void Describe(Fields& fields) override;
  void Created() override;
  void LateUpdate() override { Follow(); }

 private:
  void Follow();

  Ref<Image> HpSlider;
  /// The highest it goes on the canvas. An elite is so tall that its bar would be lost behind the top bar.
  std::optional<float> ceiling;
  /// Whether what else floats over the road keeps off this bar, as an elite's is.
  bool keptClear = false;
};

}  // namespace game
