#pragma once

#include <algorithm>
#include <map>

#include "core/manager/Manager_Medium.h"
#include "engine/physics/Collider.h"
#include "support/BattleTest.h"

namespace game {

/// An empty road, a fighter who never lands a critical hit, and enemies who stand still to be shot at.
class FighterTest : public support::BattleTest {
 protected:
  static constexpr int kFootStage = 2;
  static constexpr int kDrivingStage = 3;
  static constexpr int kPistol = 1;
  static constexpr int kDummyHp = 1'000'000;

  /// `items` are the ids of new items, by slot.
  void EnterWith(const std::map<int, int>& items, support::Json save = support::Json::object()) {
    for (int place = 0; place < slot::kCount; ++place) {
      const auto item = items.find(place);
      save["EquipItems"][place] = item == items.end()
                                      ? support::Json::object()
                                      : support::Json{{"Tp", slot::kKinds[place]}, {"Id", item->second}, {"Level", 1}};
    }
    EnterEmptyRoad(kFootStage, save.dump());
    Medium().buff_critCoe = -1;
  }
  void EnterOnFoot(int gun = kPistol) { EnterWith({{slot::kFirstWeapon, gun}}); }

  /// A walker that does not move or die, and is too wide to miss.
  static Ref<Enemy_Base> Dummy(float ahead) {
    Ref<Enemy_Base> dummy = Spawn("Walker", {0, 0, ahead});
    dummy->NowHp = dummy->MaxHp = kDummyHp;
    dummy->node->Get<Collider>()->size.x = 14;
    dummy->node->Add<Pin>();
    return dummy;
  }
  static int Lost(const Ref<Enemy_Base>& dummy) { return kDummyHp - dummy->NowHp; }

  /// How often that sound has played since the last look at the journal.
  int Heard(const std::string& clip) { return static_cast<int>(std::ranges::count(LogNames("sound"), clip)); }

  /// Holds its node where it was put, until it is pooled.
  struct Pin final : Component {
    void Created() override { position = node->Position(); }
    void LateUpdate() override { node->SetPose(position, kNoRotation); }
    void Disabled() override { Destroy(); }

    Vec3 position{0};
  };
};

}  // namespace game
