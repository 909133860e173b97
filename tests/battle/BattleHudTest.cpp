// The finger, the buttons and what is drawn over the road.
#include "battle/flow/BattleBanners.h"
#include "battle/flow/HpFollow.h"
#include "battle/flow/UI_BattlePanel.h"
#include "core/manager/Manager_Medium.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using support::Json;

// Fixture for the tests of the finger, the buttons and the overlays. Its helpers read the fighter,
// the main camera and the panel of the battle that is running, so a test has to enter a battle
// before it calls them; Armed is the exception, as it builds the save that the battle is entered
// with.
class BattleHud : public support::BattleTest {
 protected:
  /// A save with those item ids in the two weapon slots; 0 leaves a slot empty.
  static std::string Armed(int first, int second, int gunInBattle, bool slowMotion = false) {
    const auto gun = [](int id) { return id == 0 ? Json() : Json{{"Tp", 1}, {"Id", id}, {"Level", 2}}; };
    // Six places, of which the weapons take the first and the fourth: index 0 goes with
    // btn_weapon1 and index 3 with btn_weapon2. GunInBattle counts the buttons, not these places,
    // so the second gun is 1 there.
    const Json slots = Json::array({gun(first), nullptr, nullptr, gun(second), nullptr, nullptr});
    return Json{{"EquipItems", slots}, {"GunInBattle", gunInBattle}, {"RaiseOn", slowMotion}}.dump();
  }

  static int Gun() { return Fighter().weapon_current->ID; }
  // Viewport coordinates run from 0 to 1 with y upward, while the finger's commands are in canvas
  // units with y downward.
  static Vec2 OnScreen() { return Camera::Main()->WorldToViewport(Fighter().node->Position()); }
  static Ref<Node> Part(std::string_view name) { return UI_BattlePanel::Instance->node->FindDescendant(name); }

  /// How far across the screen the fighter's models reach, from the left and from the right.
  static std::pair<float, float> Reach() {
    // Both margins start at a full screen width and can only shrink. A vertex at viewport x 0.3
    // gives 0.3 from the left and 0.7 from the right; one beyond an edge makes that margin
    // negative.
    std::pair<float, float> reach{1, 1};
    for (const Ref<ModelRenderer>& renderer : Fighter().node->GetAllInChildren<ModelRenderer>()) {
      for (const Mesh& mesh : renderer->model->meshes) {
        for (const MeshVertex& vertex : mesh.vertices) {
          // Each vertex goes through its own renderer's node, so the margin includes how the
          // vehicle is turned or tilted at this moment, which the position of its root would not
          // show.
          const float x = Camera::Main()->WorldToViewport(renderer->node->ToWorld(vertex.position)).x;
          reach = {std::min(reach.first, x), std::min(reach.second, 1 - x)};
        }
      }
    }
    return reach;
  }

  /// Strokes the finger across the screen until the fighter is at that end of his window.
  void DriveTo(int from, int to) {
    // The drag is relative, so lifting the finger and setting it down at the start again adds
    // another stroke to the way already made. Three strokes are more than the width of the window.
    for (int stroke = 0; stroke < 3; ++stroke) {
      Do("up");
      Do("down " + std::to_string(from) + " 900");
      // The loop ends on equality, so the distance between the two ends must be a multiple of 20:
      // 700 to 0 takes 35 moves. The end itself is not sent.
      for (int x = from; x != to; x += to > from ? 20 : -20) Do("move " + std::to_string(x) + " 900");
    }
  }

  /// At either end of the window a vehicle keeps a margin of the screen's width beside it, turned with the finger or
  /// left square to the road by a flick. Vehicle levels lend the gun carrier and the bulldozer in turn, the carrier
  /// first.
  void SeenWholeAtEitherEnd(int ride) {
    constexpr int kDrivingStage = 3;
    constexpr float kMargin = 0.012f;
    EnterEmptyRoad(kDrivingStage, Json{{"CarIndex", ride}}.dump());
    DriveTo(700, 0);
    // This is the vehicle's own position, held at a tenth of the screen's width from the edge. The
    // check of Reach after it is about the outermost vertex of its models.
    EXPECT_NEAR(OnScreen().x, 0.1, 0.03);
    EXPECT_GT(Reach().first, kMargin);
    DriveTo(20, 720);
    EXPECT_NEAR(OnScreen().x, 0.9, 0.03);
    EXPECT_GT(Reach().second, kMargin);

    // One jump from 680 to 0 instead of steps of 20 makes the flick, after which the vehicle has
    // to be at the same end of the window.
    Do({"up", "down 700 900", "move 680 900", "move 0 900"});
    EXPECT_NEAR(OnScreen().x, 0.1, 0.03);
    // The body rocks from side to side, a second each way.
    for (int tenth = 0; tenth <= 20; ++tenth) {
      EXPECT_GT(Reach().first, kMargin) << "as it rocks, after " << tenth << " tenths of a second";
      Do("wait 0.1");
    }
  }
};

TEST_F(BattleHud, TheSoldierFollowsTheFingerButStaysOnTheScreen) {
  EnterEmptyRoad(1);
  Do({"down 360 900", "move 380 900"});
  // Measured after a first short move, so that only the drag from 380 to 524 counts: 144 of 720
  // canvas units is 0.2 of the width.
  const float before = OnScreen().x;
  Do("move 524 900");
  EXPECT_NEAR(OnScreen().x - before, 0.2, 0.04);

  // Far more travel than the window allows. What the finger pushes beyond the bound must not be
  // stored up: the last stroke ends at 20, so the move to 120 brings him back at once by 100 /
  // 720, from 0.1 to about 0.24.
  for (int stroke = 0; stroke < 3; ++stroke) {
    Do({"up", "down 700 900"});
    for (int x = 680; x > 0; x -= 20) Do("move " + std::to_string(x) + " 900");
  }
  EXPECT_NEAR(OnScreen().x, 0.1, 0.03);
  Do("move 120 900");
  EXPECT_GT(OnScreen().x, 0.2);
}

// The other kinds look as the gun carrier does.
TEST_F(BattleHud, TheGunCarrierIsSeenWholeAtEitherEndOfTheWindow) { SeenWholeAtEitherEnd(0); }
TEST_F(BattleHud, TheBulldozerIsSeenWholeAtEitherEndOfTheWindow) { SeenWholeAtEitherEnd(1); }

TEST_F(BattleHud, NeitherAFlickNorAWalkDownTheEdgeLosesTheSoldier) {
  EnterEmptyRoad(1);
  // The last move crosses most of the screen in a single step, up and to the right. He has to stop
  // in the corner of his window, whose upper bound is the middle of the screen.
  Do({"down 20 1200", "move 40 1180", "move 700 100"});
  EXPECT_NEAR(OnScreen().x, 0.9, 0.035);
  EXPECT_NEAR(OnScreen().y, 0.5, 0.035);

  // Pressed against the right edge all the way down, he must slide along it: x stays at 0.9 while
  // y falls from 0.5 to 0.1.
  for (int y = 120; y < 1280; y += 20) Do("move 700 " + std::to_string(y));
  EXPECT_NEAR(OnScreen().x, 0.9, 0.035);
  EXPECT_NEAR(OnScreen().y, 0.1, 0.035);
}

TEST_F(BattleHud, AtEachEdgeOfTheWindowAStepOutIsRefusedAndAStepBackTaken) {
  struct Edge {
    const char* name;
    /// A finger stroke that takes the soldier outward, in canvas units from the top left.
    Vec2 outward;
    /// His viewport coordinate that it raises, or lowers for a negative axis.
    int axis;
    // Multiplying by this makes a step inward negative at all four edges. At the left edge x grows
    // from 0.1 to 0.18 on the way back, and times -1 that is -0.08.
    float sign;
  };
  // Canvas y grows downward and viewport y upward, hence the top edge pairs a stroke of -20 with a
  // sign of 1.
  const Edge edges[] = {
      {"right", {20, 0}, 0, 1}, {"left", {-20, 0}, 0, -1}, {"top", {0, -20}, 1, 1}, {"bottom", {0, 20}, 1, -1}};
  for (const Edge& edge : edges) {
    SCOPED_TRACE(edge.name);
    EnterEmptyRoad(1);
    Toughen();
    Vec2 finger(360, 640);
    // The finger's place carries over from one call to the next. Before it would leave the canvas
    // of 720 by 1280 it is lifted and set down in the middle, and that step moves nothing: going
    // right, 17 steps reach 700 and the 18th starts over.
    const auto stroke = [&](Vec2 step, int steps) {
      for (int i = 0; i < steps; ++i) {
        finger += step;
        if (finger.x <= 0 || finger.x >= 720 || finger.y <= 0 || finger.y >= 1280) {
          finger = {360, 640};
          Do({"up", "down 360 640"});
        }
        Do("move " + std::to_string(finger.x) + " " + std::to_string(finger.y));
      }
    };
    Do("down 360 640");
    stroke(edge.outward, 150);
    const float atBound = OnScreen()[edge.axis];
    stroke(edge.outward, 10);
    EXPECT_NEAR(OnScreen()[edge.axis], atBound, 0.002) << "no further out";
    stroke(-edge.outward, 3);
    EXPECT_LT((OnScreen()[edge.axis] - atBound) * edge.sign, -0.01) << "back in at once";
    Do("up");
  }
}

TEST_F(BattleHud, LiftingTheFingerSlowsTimeOnlyWhileEnemiesLive) {
  EnterEmptyRoad(1, Armed(4, 2, 0, true));
  // With no enemy alive, lifting the finger changes neither the speed of time nor the buttons,
  // though the save has slow motion switched on.
  Do({"down 360 900", "up"});
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Sees("btn_weapon2"));

  Spawn("Walker");
  Do({"down 360 900", "up", "wait 0.6"});
  EXPECT_EQ(Time::Scale(), 0.2f);
  EXPECT_TRUE(Sees("text_GuideText"));
  Do("tap btn_weapon2");
  EXPECT_EQ(Gun(), 2);
  EXPECT_EQ(Time::Scale(), 0.2f) << "a switch is no touch of the road";

  Do({"down 360 900", "wait 0.4"});
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Sees("text_GuideText"));
  EXPECT_FALSE(Sees("btn_weapon2"));

  Do({"up", "wait 0.1"});
  // While this flag is set, a touch of the road leaves time slow, yet the tint must still go.
  Medium().IsGetBoxSlow = true;
  Do({"down 360 900", "wait 0.4"});
  EXPECT_EQ(Time::Scale(), 0.2f) << "a drop box is flying";
  EXPECT_FALSE(Sees("CoverImage"));
}

TEST_F(BattleHud, TheTintGoesWithTheSlowMotionEvenIfTheFingerLiftsAtOnce) {
  EnterEmptyRoad(1, Armed(4, 2, 0, true));
  Spawn("Walker");
  Do({"down 360 900", "up", "wait 0.6"});
  // Without this the last check would also pass if the tint had not come up at all.
  ASSERT_TRUE(Sees("CoverImage"));
  // The last enemy goes while the tint is still fading, and the finger lifts before it has.
  Do("down 360 900");
  Waves().BattleStop();
  Do({"wait 0.1", "up", "wait 0.4"});
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Sees("CoverImage"));
}

TEST_F(BattleHud, APlayerWhoDoesNothingGetsTheSlowMotionIfItIsOn) {
  for (const bool on : {true, false}) {
    EnterEmptyRoad(1, Armed(4, 0, 0, on));
    // The two waits bracket the moment: nothing after 1.6 seconds, slow by 2.0, and no change at
    // all with the setting off.
    Do("wait 1.6");
    EXPECT_EQ(Time::Scale(), 1);
    Do("wait 0.4");
    EXPECT_EQ(Time::Scale(), on ? 0.2f : 1);
  }
}

TEST_F(BattleHud, TheBattleStartsWithTheLastGunThatIsThere) {
  constexpr int kPistol = 1;
  // The two slots, the button last chosen, and the gun that follows.
  const std::array<int, 4> cases[] = {{4, 2, 0, 4}, {4, 2, 1, 2}, {4, 0, 1, 4}, {0, 2, 0, 2}, {0, 0, 1, kPistol}};
  for (const auto& [first, second, last, gun] : cases) {
    EnterBattle(1, Armed(first, second, last));
    EXPECT_EQ(Gun(), gun) << first << ", " << second << ", " << last;
  }
}

TEST_F(BattleHud, GunsCannotBeSwitchedFasterThanTheSoldierCan) {
  EnterEmptyRoad(1, Armed(4, 2, 0));
  // Gun 4 is already in hand, so the first tap changes nothing and the second must be taken
  // straight after it.
  Do({"wait 0.5", "tap btn_weapon1", "tap btn_weapon2"});
  EXPECT_EQ(Gun(), 2) << "a tap on the gun in hand starts no wait";
  EXPECT_EQ(Record().GunInBattle, 1);
  // Refused 1.4 seconds after the switch and taken at 1.6. The refused tap must not start the wait
  // anew, or the next one would fail as well.
  Do({"wait 1.4", "tap btn_weapon1"});
  EXPECT_EQ(Gun(), 2);
  Do({"wait 0.2", "tap btn_weapon1"});
  EXPECT_EQ(Gun(), 4);
}

TEST_F(BattleHud, AShotStageLendsAGunAndOffersNoSwitch) {
  EnterEmptyRoad(4, Armed(2, 3, 0, true));
  // The save holds guns 2 and 3, so any of these three shows that the gun did not come from it.
  EXPECT_THAT(Gun(), testing::AnyOf(4, 5, 6));
  Do("wait 3");
  EXPECT_TRUE(Sees("text_GuideText"));
  EXPECT_FALSE(Sees("btn_weapon1"));
  EXPECT_FALSE(Sees("text_WeaponGuideText"));
}

TEST_F(BattleHud, TheAirStrikeNeedsItsTalentAndComesOnce) {
  EnterEmptyRoad(1);
  EXPECT_FALSE(Sees("btn_skill1"));
  // The third talent alone is at level 1, and that is enough to bring the button up.
  EnterEmptyRoad(1, R"({"talentLvList": [0, 0, 1, 0, 0, 0, 0, 0, 0]})");
  Do("tap btn_skill1");
  EXPECT_TRUE(Fighter().IsUsingSkill);
  EXPECT_FALSE(Sees("btn_skill1"));
  Do("wait 3");
  EXPECT_FALSE(Fighter().IsUsingSkill);
}

TEST_F(BattleHud, DamageNumbersAreReusedOnceTheyHaveFallen) {
  EnterEmptyRoad(1, R"({"powerLv": 3})");
  const auto hit = [] { EventCenter::Broadcast(eEventTypeEnum::ShowHud, Vec3(0, 0, -20), 100, false); };
  const Ref<Node> numbers = Part("Numbers");
  // The panel's templates are children of this node too. Clones come after them, so the first
  // clone has the index that equals this count.
  const int models = numbers->ChildCount();
  for (int i = 0; i < 3; ++i) hit();
  EXPECT_EQ(numbers->ChildCount(), models + 3);
  // 100 was broadcast; the save's powerLv of 3 makes it 103 on the screen.
  EXPECT_EQ(TextOf("HudTemplate"), "103");

  Do("wait 1");
  EXPECT_FALSE(Sees("HudTemplate"));
  // All three numbers are hidden by now, so this hit must take one of them instead of adding a
  // fourth. Its scale is read with no wait between, which shows that a reused number starts its
  // animation afresh.
  hit();
  EXPECT_EQ(numbers->ChildCount(), models + 3);
  EXPECT_NEAR(numbers->Child(models)->LocalScale().x, 0.6, 1e-4);
}

TEST_F(BattleHud, AMoneyNumberBlinksAsItRisesAndIsReusedInGreen) {
  EnterEmptyRoad(1);
  const auto pickUp = [] { EventCenter::Broadcast(eEventTypeEnum::CollideCrash, Vec3(0, 0, -45), 12); };
  const Ref<Node> numbers = Part("Numbers");
  const int models = numbers->ChildCount();
  pickUp();
  // The same object is kept through the test, so the checks after the second pick-up are about the
  // reused number and not a new one.
  const Ref<Text> number = numbers->Child(models)->Get<Text>();
  const float start = RectOf(number).AnchoredPosition().y;
  EXPECT_EQ(number->GetText(), "12");
  EXPECT_EQ(number->color, kWhite) << "a new number starts in its model's colour";

  // The looks fall on two phases of the blink: green at 0.12 seconds, white again at 0.17.
  Do("wait 0.12");
  const Color green = number->color;
  EXPECT_NE(green, kWhite);
  Do("wait 0.05");
  EXPECT_EQ(number->color, kWhite);
  Do("wait 0.5");
  EXPECT_FALSE(number->node->IsActive());
  EXPECT_NEAR(RectOf(number).AnchoredPosition().y - start, 40, 1e-3);

  pickUp();
  EXPECT_EQ(numbers->ChildCount(), models + 1);
  EXPECT_EQ(number->color, green) << "a reused number starts in the green it was left in";
}

TEST_F(BattleHud, AHurtEnemyCarriesItsBarUntilItDies) {
  EnterEmptyRoad(1);
  const Ref<Enemy_Base> enemy = Spawn("Walker", {3, 0, 20});
  const Ref<Node> bar = enemy->HpSlider->node;
  EXPECT_FALSE(bar->IsActive());
  enemy->LoseHp(enemy->MaxHp / 2, false, false);
  Do("wait 0.5");
  EXPECT_TRUE(bar->IsActive());
  EXPECT_NEAR(bar->Find("HpSlider")->Get<Image>()->fill, 0.5, 0.05);
  // The bar lives on the canvas and the enemy in the world, so the head point is projected first.
  // The two may differ by less than one canvas unit.
  EXPECT_LT(glm::distance(Vec2(bar->Position()), Camera::Main()->WorldToCanvas(enemy->HpPoint->Position())), 1);
  enemy->LoseHp(enemy->MaxHp, false, false);
  EXPECT_FALSE(bar->IsActive());
}

TEST_F(BattleHud, AHitGreysAndMufflesTheWorldUntilJustBeforeTheNextCanCome) {
  EnterEmptyRoad(1);
  const Ref<Camera> camera = Camera::Main();
  const Ref<LowPassFilter> filter = camera->node->Get<LowPassFilter>();
  // Fixes the times of the checks, at 0.6, 1.35 and 1.45 seconds after the hit. The grey is gone
  // by the second and the filter is off by the third, both before the 1.5 seconds are over.
  Fighter().InvincibleTime = 1.5f;
  Fighter().HPDown(1, DamageType::Normal);
  Do("wait 0.6");
  EXPECT_EQ(camera->grayscale, 1);
  EXPECT_EQ(filter->cutoff, 2500);
  Do("wait 0.75");
  EXPECT_EQ(camera->grayscale, 0);
  EXPECT_TRUE(filter->IsEnabled());
  Do("wait 0.1");
  EXPECT_FALSE(filter->IsEnabled());
}

TEST_F(BattleHud, TheNoticeSlidesInAndOutAgain) {
  EnterEmptyRoad(2);
  const Ref<BattleBanners> banners = Part("Banners")->Get<BattleBanners>();
  // Started by hand, so the test need not wait for the battle to reach the notice.
  banners->StartRoutine(banners->ShowBattleNotice());
  Do("wait 1");
  EXPECT_EQ(TextOf("text_notice"), "Grab the first-aid kit to heal!");
  EXPECT_TRUE(Scenes::Current().Find("Buff_Heal"));
  Do("wait 2.5");
  EXPECT_FALSE(Sees("text_notice"));
}

}  // namespace
}  // namespace game
