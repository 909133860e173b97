#pragma once

#include <deque>
#include <string>

#include "core/framework/Behaviour.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace game {

class Enemy_Base;
class HpFollow;

/// What the interface draws over places on the road, in answer to events: numbers for damage and money, the name of a
/// pick-up, and the enemies' health bars.
class FloatingMarks final : public Behaviour {
 public:
  void ShowHud(Vec3 pos, int value, bool isCrit);
  void ShowCashHud(Vec3 pos, int value);
  /// `index` is a position among the battle's texts.
  void ShowBuffHud(Vec3 pos, int index);
  void ShowHpHud(Vec3 pos, const std::string& text);
  void CreateHp(const Ref<Enemy_Base>& enemy, bool isElite);

  void Describe(Fields& fields) override;
  void Created() override;

 private:
  /// Every number of one look that was ever needed at once, the least recently used first.
  using Queue = std::deque<Ref<Text>>;
  /// Shows `value` over `pos`, the smaller the farther up the road. Hiding the text frees it.
  static Ref<Text> ShowNumber(Queue& queue, const Ref<Text>& model, Vec3 pos, int value);

  Ref<Text> HudTemplate, CritTemplate, cashText;
  Queue _normalHudQue, _critHudQue, _caschQue;

  Ref<Text> text_BuffHud;
  Ref<ParticleSystem> BuffTextEff;

  Ref<HpFollow> HPTemplete, EliteHpTemplete;
  Ref<Text> text_EliteZombie;
};

}  // namespace game
