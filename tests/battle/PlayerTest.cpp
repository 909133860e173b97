/*
 * Checks what happens to the fighter himself: hit points, defence, the pause after a hit, healing,
 * buffs, death and revival, the win, and the coins his dog brings. Tests hurt him directly through
 * Hit, which returns what he really lost after defence and invincibility, and place pick-ups,
 * coins or doors relative to where he stands. A hit starts a spell of invincibility on foot, so
 * the order of hits and waits in a test matters.
 */
#include "FighterTest.h"
#include "battle/player/Cash.h"
#include "battle/player/Dog.h"
#include "core/framework/ObjectPool.h"
#include "core/framework/ResourceMananger.h"

namespace game {
namespace {

class PlayerTest : public FighterTest {
 protected:
  /// What a hit takes off the fighter.
  static int Hit(int value) {
    const int before = Fighter().HP;
    Fighter().HPDown(value, DamageType::Normal);
    return before - Fighter().HP;
  }

  static Ref<Node> DropCoin(Vec3 offset, int money) {
    Ref<Node> coin = ObjectPool::Instance()->CreateObject("Cash", ResourceMananger::Instance()->GetEffect("Cash"),
                                                          Fighter().node->Position() + offset, kNoRotation);
    coin->Get<Cash>()->money = money;
    return coin;
  }

  // A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
  // checks still run.
  void WalkIntoDoor() {
    EventCenter::Broadcast(eEventTypeEnum::CreateDoor, Fighter().node->Position().z);
    ASSERT_TRUE(WaitUntil([] { return Medium().levelWin; }, 7));
  }
};

TEST_F(PlayerTest, GearAndTalentsSetHitPointsAndDefence) {
  // Armour and 20% more hit points; a helmet that stops 8%, made 30% better.
  EnterWith({{slot::kFirstWeapon, kPistol}, {slot::kHelmet, 11}, {slot::kArmor, 13}},
            {{"talentLvList", {2, 0, 0, 0, 5, 0, 0, 0, 0}}});
  const double whole = 1.2 * (Config().BaseHP + Tables().TryGetWeaponData(13).Hp);
  EXPECT_NEAR(Fighter().maxHp, whole, 0.5);
  // The helmet stops 8% * 1.3 = 10.4%, which leaves 89.6 of 100, and the fraction is dropped.
  EXPECT_EQ(Hit(100), 89);

  Fighter().GetBuff(BuffType::UpHPMax, true);
  EXPECT_NEAR(Fighter().maxHp, 1.25 * whole, 0.5);
  // Raising the maximum raises the present hit points by as much, so the 89 already lost stay
  // lost.
  EXPECT_EQ(Fighter().HP, Fighter().maxHp - 89);
}

TEST_F(PlayerTest, AHitLeavesTheSoldierInvincibleForASecond) {
  EnterOnFoot();
  EXPECT_EQ(Hit(0), 1);
  Do("wait 0.95");
  EXPECT_EQ(Hit(10), 0);
  Do("wait 0.1");
  EXPECT_EQ(Hit(10), 10);
}

TEST_F(PlayerTest, TheVehicleTakesEveryHitAndNoBuff) {
  EnterEmptyRoad(kDrivingStage);
  Hit(10);
  Hit(10);
  Fighter().GetBuff(BuffType::Heal, true);
  EXPECT_EQ(Fighter().HP, 100000 - 20);
}

// From 100 the hit leaves 29, and the pick-up adds 45 to make 74. The second would make 119 and
// stops at 100, and it is silent because 74 no longer counts as badly hurt.
TEST_F(PlayerTest, FirstAidHealsUpToTheMaximumAndIsHeardWhenBadlyHurt) {
  EnterOnFoot();
  const auto pickUp = [this] {
    Waves().CreateBuff("Buff_Heal", Fighter().node->Position().x, Fighter().node->Position().z + 3);
    Do("wait 1");
  };
  Hit(71);
  pickUp();
  EXPECT_EQ(Fighter().HP, 29 + 45);
  EXPECT_EQ(Heard("Heal"), 1);
  pickUp();
  EXPECT_EQ(Fighter().HP, 100);
  EXPECT_EQ(Heard("Heal"), 0);
}

// The second pick-up may be the first one out of the pool again. If it kept anything from its
// earlier use, the list would hold more than two entries.
TEST_F(PlayerTest, ARecycledPickUpActsOnce) {
  EnterOnFoot();
  for (int i = 0; i < 2; ++i) {
    Waves().CreateBuff("Buff_Damage", Fighter().node->Position().x, Fighter().node->Position().z + 3);
    Do("wait 1");
  }
  EXPECT_THAT(Medium().stageAllBuff, testing::ElementsAre(BuffType::UpDamage, BuffType::UpDamage));
}

TEST_F(PlayerTest, TheDeadDoNotMoveOrShowABarUntilRevived) {
  EnterOnFoot();
  const Ref<Node> bar = Fighter().node->FindDescendant("go_hp");
  // Only the 100 points he had are lost: hit points stop at zero.
  EXPECT_EQ(Hit(500), 100);
  EXPECT_EQ(TopPanel(), "UIDiePanel");
  EXPECT_FALSE(bar->IsActive());
  Fighter().Move(kRight);
  EXPECT_FLOAT_EQ(Fighter().node->Position().x, 0);

  Fighter().DieButContinue();
  EXPECT_TRUE(bar->IsActive());
  EXPECT_EQ(Fighter().HP, 100);
  // Revival brings invincibility with it, so a hit right afterwards takes nothing.
  EXPECT_EQ(Hit(10), 0);
  Fighter().GetBuff(BuffType::DownSpeed, true);
  Fighter().Move(kRight);
  EXPECT_FLOAT_EQ(Fighter().node->Position().x, 0.4f * 0.45f);
}

TEST_F(PlayerTest, TheWinComesOnceAndNothingHurtsAfterIt) {
  EnterOnFoot();
  // The hit starts 8 s of invincibility, which keeps him alive up to the door. The 9 s wait
  // outlasts it, so the last hit is stopped by the win alone.
  Fighter().InvincibleTime = 8;
  Hit(10);
  WalkIntoDoor();
  const Ref<Node> secondDoor = Node::Create("Door");
  secondDoor->tag = "Door";
  secondDoor->SetPosition(Fighter().node->Position());
  secondDoor->Add<Collider>()->size = Vec3(5);
  Do("wait 9");
  EXPECT_EQ(Medium().WinCombo, 1);
  EXPECT_EQ(Hit(10), 0);
}

TEST_F(PlayerTest, TheDogFetchesCoinsNearTheSoldierAndRidesIntoTheDoor) {
  EnterOnFoot();
  Do("wait 1");
  DropCoin({4, 0.46f, 10}, 7);
  DropCoin({-4, 0.46f, 20}, 30);
  const Ref<Node> lost = DropCoin({-14, 0.46f, 5}, 500);
  Do("wait 8");
  // 7 and 30 make 37. The coin worth 500 lies too far to the side, and must go back to the pool
  // unpaid and leave the list of coins.
  EXPECT_EQ(Medium().stageRewardMoney, 37);
  EXPECT_FALSE(lost->IsActive());
  EXPECT_THAT(Fighter().cashes, testing::IsEmpty());

  WalkIntoDoor();
  const Ref<Dog> dog = Scenes::Current().FindFirst<Dog>();
  EXPECT_TRUE(WaitUntil([&] { return dog->node->Parent() == Fighter().node; }, 3));
}

}  // namespace
}  // namespace game
