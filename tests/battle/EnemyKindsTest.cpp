/*
 * Runs every kind of enemy through the same three checks: the states it passes through and the
 * harm it does, its death by a shot, and the place of its bar. The tables of Kind hold what is
 * expected, and EnemyKindTest takes one row at a time, puts that enemy alone in the soldier's lane
 * and polls it while the battle runs. A Listener on a node of its own collects the kills and doors
 * that are broadcast. The last test walks the table of elites a second time, through real stages,
 * so the order of its rows matters.
 */
#include "battle/enemies/FSM_Base.h"
#include "battle/flow/HpFollow.h"
#include "battle/flow/UI_BattlePanel.h"
#include "battle/player/Cash.h"
#include "core/manager/Manager_Medium.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Rect.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using enum eState;

/// Hears what the battle announces.
class Listener final : public Behaviour {
 public:
  // In the order of the broadcasts, so a death announced twice shows up as an extra entry.
  std::vector<eZombieType> kills;
  int doors = 0;

  // It hears only what is broadcast after this call. The tests make it once the road has been
  // cleared, so that the enemies removed there do not count.
  static Ref<Listener> Make() { return Node::Create("Listener")->Add<Listener>(); }
  void Created() override {
    Listen(eEventTypeEnum::ZombieDie, &Listener::OnKill);
    Listen(eEventTypeEnum::CreateDoor, &Listener::OnDoor);
  }

 private:
  void OnKill(eZombieType type, Vec3) { kills.push_back(type); }
  void OnDoor(float) { ++doors; }
};

// One row of expectations. The list of states is the beginning of a run: recording stops at its
// length, and what the enemy does afterwards is not compared.
struct Kind {
  std::string name;
  /// From its spawn on, against a soldier who stands in its way.
  std::vector<eState> states;
  // The type that is announced, which may differ from the name: a Walker_Shield counts as a
  // Walker, each elite as Elite, and a TortoiseShell is not announced at all.
  std::vector<eZombieType> kills;
  /// The template of what its attack puts on the road, if anything.
  std::string attack{};
};

// GoogleTest finds this by its signature, and PrintToStringParamName makes the test's name of it.
// Names must therefore be unique within a suite and keep to letters, digits and underscores.
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

const std::vector<Kind> kCommonKinds{
    {"Walker", {Move, Chase, Attack, Null}, {eZombieType::Walker}},
    {"Runner", {Move, Chase, Attack, Null}, {eZombieType::Runner}},
    {"Giant", {Move, Chase, Attack, Null}, {eZombieType::Giant}},
    {"Mouse", {Move, Chase, Attack, Null}, {eZombieType::Mouse}},
    {"Walker_Shield", {Move, Null}, {eZombieType::Walker}},
    {"SmallSpider", {Chase, Attack, Null}, {eZombieType::SmallSpider}},
    {"Leopard", {Chase, RushAtk, Null}, {eZombieType::Leopard}},
    {"Dragonfly", {Move, Patrol, Attack, Idle, Patrol}, {eZombieType::Dragonfly}, "DragonflyAtk"},
    {"Tortoise", {Move, Patrol, Attack, Patrol}, {eZombieType::Tortoise}, "OneFireBall"},
    {"TortoiseShell", {Idle}, {}},
};

/// In the order of their stages.
const std::vector<Kind> kElites{
    {"Elite", {Move, Attack, BacktoTop, Attack}, {eZombieType::Elite}, "WaveTrap"},
    {"SixFeet", {Move, StayTop, RushAtk, BacktoTop, StayTop}, {eZombieType::Elite}, "GiantAtkEff"},
    {"Scorpion", {Move, Attack, BacktoTop, Attack}, {eZombieType::Elite}, "ForkFire"},
    {"BigSpider",
     {Move, SpawnSmallSpider, StayTop, BacktoTop, SpawnSmallSpider},
     {eZombieType::Elite},
     "Enemy_SmallSpider"},
    {"BigHand", {Move, RushAtk, BacktoTop, RushAtk}, {eZombieType::Elite}, "AimSprite"},
    {"Pillar", {Move, Idle, Attack, StayTop, DeepDown, BacktoTop, Idle}, {eZombieType::Elite}, "BigPosionTrap"},
};

class EnemyKindTest : public support::BattleTest, public testing::WithParamInterface<Kind> {
 protected:
  /// Alone on the road, in the soldier's lane.
  Ref<Enemy_Base> SpawnAlone() {
    EnterEmptyRoad(2);
    Toughen();
    const Vec3 ahead{Fighter().node->Position().x, 0, -15};
    // These two kinds are brought in by calls of their own that take a place on the road; the
    // others come by name.
    if (GetParam().name == "SmallSpider") {
      Waves().IntanceSmallSpider(ahead);
    } else if (GetParam().name == "TortoiseShell") {
      Waves().IntanceTortoiseShell(ahead);
    } else {
      Spawn(GetParam().name);
    }
    while (Waves().LiveEnemys.size() > 1) Waves().EnemyDie(*Waves().LiveEnemys.back(), false, 0);
    // The loop before this removes from the back until one is left, so the front is the enemy
    // under test, whatever came along with it.
    Ref<Enemy_Base> enemy = Waves().LiveEnemys.front();
    // Move takes an offset. The difference in x alone puts the enemy into the soldier's lane and
    // leaves its distance as it was.
    enemy->node->Move({ahead.x - enemy->node->Position().x, 0, 0});
    return enemy;
  }
};

TEST_P(EnemyKindTest, GoesThroughItsStatesAndHurtsASoldierWhoStandsStill) {
  const Kind& kind = GetParam();
  const Ref<Enemy_Base> enemy = SpawnAlone();
  std::vector<eState> states;
  // A kind without an attack template counts as having attacked. That also keeps the search from
  // being made with an empty name.
  bool attacked = kind.attack.empty();
  const auto hurt = [] { return Fighter().HP < Fighter().maxHp; };
  WaitUntil(
      [&] {
        const eState state = enemy->FSM->mCurrent;
        // A state is noted when it differs from the last one noted, so polls that see Move, Move,
        // Chase record Move, Chase.
        if (states.size() < kind.states.size() && (states.empty() || states.back() != state)) states.push_back(state);
        // Searched for at each poll and then remembered, as the effect may be gone again before
        // the states are complete.
        attacked = attacked || Scenes::Current().Find(kind.attack);
        return states.size() == kind.states.size() && hurt();
      },
      60);

  // The result of the wait is not checked, so after a timeout these lines tell what was lacking. A
  // TortoiseShell does no harm and uses up the whole 60 seconds.
  EXPECT_EQ(states, kind.states);
  EXPECT_TRUE(attacked);
  EXPECT_EQ(hurt(), kind.name != "TortoiseShell");
}

TEST_P(EnemyKindTest, IsShotDeadAndLeavesOneCoin) {
  const Ref<Enemy_Base> enemy = SpawnAlone();
  const Ref<Listener> heard = Listener::Make();
  enemy->NowHp = 1;
  Do("down 360 900");
  ASSERT_TRUE(WaitUntil(
      [&] {
        // Keeps the soldier in line with an enemy that moves sideways, so that his shots can reach
        // it.
        Fighter().node->Move({enemy->node->Position().x - Fighter().node->Position().x, 0, 0});
        return enemy->NowHp <= 0;
      },
      12));
  // A further hit on the dead enemy must bring neither a second kill nor a second coin.
  enemy->LoseHp(1, false, true);

  EXPECT_EQ(Fighter().HP, Fighter().maxHp) << "it died of a shot, not of reaching the soldier";
  EXPECT_EQ(heard->kills, GetParam().kills);
  ASSERT_EQ(Fighter().cashes.size(), 1u);
  EXPECT_EQ(Fighter().cashes[0]->Get<Cash>()->money, Medium().GetZombieMoney(enemy->ZombieType));
  Do("wait 3.1");
  EXPECT_FALSE(enemy->node->IsActive());
}

TEST_P(EnemyKindTest, ItsBarStandsOverItFromTheBattleCamera) {
  const Ref<Enemy_Base> enemy = SpawnAlone();
  enemy->HpSlider->ShowHp(true);
  const float halfBar = RectOf(enemy->HpSlider).Size().y / 2;
  for (const float z : {-36.0f, -28.0f, -17.0f}) {
    enemy->node->SetPosition({0.75f, 0, z});
    enemy->node->SetEuler({0, 180, 0});
    // Starts a full canvas height below zero, so that the first vertex in view replaces it.
    float top = -kCanvasSize.y;
    const Ref<ModelRenderer> render = enemy->node->Find("Render")->Get<ModelRenderer>();
    const Mat4& toWorld = render->node->LocalToWorld();
    for (const Mesh& mesh : render->model->meshes) {
      for (const MeshVertex& vertex : mesh.vertices) {
        top = std::max(top, Camera::Main()->WorldToCanvas(Vec3(toWorld * Vec4(vertex.position, 1))).y);
      }
    }
    // Half the bar's height is taken off its centre, so it is the lower edge that has to clear the
    // highest vertex of the model.
    EXPECT_GT(Camera::Main()->WorldToCanvas(enemy->HpPoint->Position()).y - halfBar, top) << "at z " << z;
  }
}

INSTANTIATE_TEST_SUITE_P(Common, EnemyKindTest, testing::ValuesIn(kCommonKinds), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Elites, EnemyKindTest, testing::ValuesIn(kElites), testing::PrintToStringParamName());

using EliteStageTest = support::BattleTest;
constexpr int kStagesInSection = 6;

TEST_F(EliteStageTest, EachEliteHoldsTheDoorUntilItDies) {
  int stage = 0;
  for (const Kind& kind : kElites) {
    SCOPED_TRACE(kind.name);
    // The stage is raised before it is used, so the elites are met at stages 6, 12, 18 and so on
    // up to 36.
    EnterBattle(stage += kStagesInSection);
    const Ref<Listener> heard = Listener::Make();
    // Nothing but this test may kill the elite, so the others are gone before they can blow up beside it.
    Ref<Enemy_Base> elite;
    // The condition also does work at each poll: it keeps the soldier going, removes the other
    // enemies and remembers the elite. Both waits below depend on that.
    const auto doorComes = [&] {
      Toughen();
      // Goes over a copy, because EnemyDie takes enemies out of the list while the loop runs.
      for (const Ref<Enemy_Base>& enemy : std::vector(Waves().LiveEnemys)) {
        if (enemy->ZombieType == eZombieType::Elite) {
          elite = enemy;
        } else {
          Waves().EnemyDie(*enemy, false, 0);
        }
      }
      return heard->doors > 0;
    };

    // The elite lives through all of this wait, and for 150 seconds no door may come. The kill
    // that follows then has to bring one within 15.
    ASSERT_FALSE(WaitUntil(doorComes, 150));
    ASSERT_TRUE(elite);
    EXPECT_EQ(elite->node->name, "Enemy_" + kind.name);
    elite->LoseHp(elite->NowHp, false, false);
    EXPECT_TRUE(WaitUntil(doorComes, 15));
  }
}

}  // namespace
}  // namespace game
