#pragma once

#include "core/framework/Behaviour.h"

namespace game {

/// The air strike. Each time it is enabled its missiles, the children of its first child, rain down the length of the
/// road on real time. A missile's first child is all that is seen of it.
class Skill_Missile final : public Behaviour {
 public:
  void Created() override;
  void Enabled() override;
  void Disabled() override;

 private:
  void Drop(const Ref<Node>& missile, int index);

  int _damage = 0;
};

}  // namespace game
