// Nothing the battle draws lies over anything else: its words, its controls, and what floats over the road.
#include <fmt/core.h>

#include "battle/flow/HpFollow.h"
#include "battle/flow/HudSafeArea.h"
#include "battle/flow/UI_BattlePanel.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "support/BattleTest.h"

namespace game {
namespace {

using support::Json;

/// A control as the driver sees it, in canvas units from the top left.
struct Box {
  std::string path;
  Vec2 min, max;
};

bool Holds(std::string_view path, std::string_view part) { return path.find(part) != std::string_view::npos; }

bool Meet(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << box.path << " [" << box.min.x << ", " << box.min.y << " .. " << box.max.x << ", " << box.max.y << "]";
}

class HudLayout : public support::BattleTest {
 protected:
  /// What shows of the parts of the battle panel whose path holds one of `parts`.
  std::vector<Box> Shown(std::initializer_list<std::string_view> parts) {
    std::vector<Box> boxes;
    const Json ui = Do("ui");
    for (const Json& control : ui["controls"]) {
      const std::string path = control["path"];
      const Vec2 at(control["rect"][0].get<float>(), control["rect"][1].get<float>());
      const Vec2 size(control["rect"][2].get<float>(), control["rect"][3].get<float>());
      if (size.x <= 0 || size.y <= 0) continue;
      if (std::ranges::any_of(parts, [&](std::string_view part) { return Holds(path, part); })) {
        boxes.push_back({path, at, at + size});
      }
    }
    return boxes;
  }

  /// The battle's own controls, which nothing may cover.
  std::vector<Box> Controls() {
    return Shown({"/go_weaponPanel/", "/progressSlider", "/go_skillPanel/", "/go_boxGet"});
  }

  /// Drags the soldier as far towards that point of the screen as he goes.
  void DragTowards(Vec2 corner) {
    Vec2 finger(360, 900);
    Do("down 360 900");
    while (finger != corner) {
      const Vec2 step = glm::clamp(corner - finger, Vec2(-20), Vec2(20));
      finger += step;
      Do(fmt::format("move {} {}", finger.x, finger.y));
    }
    Do({"up", "wait 0.2"});
  }
};

TEST_F(HudLayout, TheOpeningsWordsMeetNeitherTheCardsNorTheirBubble) {
  struct Opening {
    const char* name;
    /// Empty for a new player, whose first battle begins at the launch.
    std::string save;
  };
  const Opening openings[] = {{"the first battle", ""},
                              {"a later one, slowing down", R"({"stage": 8, "RaiseOn": true})"},
                              {"a later one with the cards out", R"({"stage": 8, "RaiseOn": false})"}};
  for (const auto& [name, save] : openings) {
    SCOPED_TRACE(name);
    if (save.empty()) {
      Launch();
      Do("until UIBattlePanel 2");
    } else {
      LaunchToMenu({.save = save});
      Do({"tap Btn_start", "until UIBattlePanel 5"});
    }
    bool bannerSeen = false;
    bool cardsSeen = false;
    for (int tenth = 1; tenth <= 80; ++tenth) {
      Do("wait 0.1");
      const std::vector<Box> words = Shown({"/Banners/"});
      const std::vector<Box> controls = Controls();
      bannerSeen = bannerSeen || std::ranges::any_of(words, [](const Box& box) { return Holds(box.path, "Stage"); });
      cardsSeen = cardsSeen || std::ranges::any_of(controls, [](const Box& box) { return Holds(box.path, "card"); });
      for (const Box& word : words) {
        for (const Box& control : controls) {
          ASSERT_FALSE(Meet(word, control)) << word << " meets " << control << " " << tenth << " tenths in";
        }
      }
    }
    EXPECT_TRUE(bannerSeen);
    EXPECT_TRUE(cardsSeen);
  }
}

TEST_F(HudLayout, WhatFloatsOverTheRoadKeepsToTheScreenAndOffTheCards) {
  // The corners of the window that the soldier can be dragged in, and a little beyond.
  const Vec2 corners[] = {{700, 100}, {700, 1200}, {20, 100}, {20, 1200}};
  // The safe area: below the top bar, inside the edges.
  const Box screen{"screen", {0, 90}, {720, 1280}};
  constexpr int kLongestName = 14;

  for (const Vec2 corner : corners) {
    SCOPED_TRACE(fmt::format("towards {}, {}", corner.x, corner.y));
    EnterEmptyRoad(1);
    Toughen();
    DragTowards(corner);
    const Vec3 at = Fighter().node->Position();
    EventCenter::Broadcast(eEventTypeEnum::ShowBuffHud, at + Vec3(0, 2, 0), kLongestName);
    // An enemy beside him, at the very edge of the road.
    const Ref<Enemy_Base> enemy = Spawn("Walker", {corner.x > 360 ? 2.0f : -2.0f, 0, 4});
    enemy->LoseHp(enemy->MaxHp / 2, false, false);
    Do("wait 0.3");

    // The soldier's bar hangs in the world, so it is seen through the camera.
    const Ref<Node> bar = Fighter().node->FindDescendant("go_hp");
    const Ref<Camera> camera = Camera::Main();
    const float halfWidth = bar->Find("Back")->Get<SpriteRenderer>()->size.x * bar->Scale().x / 2;
    const auto onCanvas = [&](Vec3 point) {
      const Vec2 canvas = camera->WorldToCanvas(point);
      return Vec2(canvas.x + 360, 640 - canvas.y);
    };
    const Vec2 left = onCanvas(bar->Position() - camera->node->Right() * halfWidth);
    const Vec2 right = onCanvas(bar->Position() + camera->node->Right() * halfWidth);
    std::vector<Box> floating = Shown({"/text_BuffHud", "/HpBars/"});
    floating.push_back({"the soldier's bar", glm::min(left, right) - Vec2(0, 4), glm::max(left, right) + Vec2(0, 4)});
    ASSERT_GE(floating.size(), 3U) << "the name, the enemy's bar and the soldier's";

    const std::vector<Box> controls = Controls();
    for (const Box& mark : floating) {
      EXPECT_TRUE(mark.min.x >= screen.min.x && mark.min.y >= screen.min.y && mark.max.x <= screen.max.x &&
                  mark.max.y <= screen.max.y)
          << mark << " leaves the screen";
      for (const Box& control : controls) EXPECT_FALSE(Meet(mark, control)) << mark << " meets " << control;
    }
  }
}

TEST_F(HudLayout, AnEnemyThatHasGonePastTheBottomTakesItsBarWithIt) {
  EnterEmptyRoad(1);
  Toughen();
  // Behind the soldier, below the bottom of the screen, and hurt so that its bar would show.
  const Ref<Enemy_Base> enemy = Spawn("Walker", {0, 0, -8});
  enemy->LoseHp(enemy->MaxHp / 2, false, false);
  Do("wait 0.1");
  ASSERT_GT(enemy->NowHp, 0);
  EXPECT_TRUE(Shown({"/HpBars/"}).empty()) << Shown({"/HpBars/"}).front();
}

TEST_F(HudLayout, WhatFloatsKeepsOffOnlyWhatCanBeSeen) {
  // Without the slow motion the cards stay out, and their bubble and the hint below wait unseen.
  EnterEmptyRoad(8, R"({"RaiseOn": false})");
  for (const char* hint : {"WeaponHint", "GuideHint"}) {
    SCOPED_TRACE(hint);
    const Ref<Node> node = UI_BattlePanel::Instance->node->FindDescendant(hint);
    const Bounds2 drawn = DrawnBounds(*node);
    const Vec2 middle = (drawn.min + drawn.max) / 2.0f;
    const Bounds2 mark{middle - Vec2(4), middle + Vec2(4)};
    for (const float alpha : {0.0f, 1.0f}) {
      node->Get<CanvasGroup>()->alpha = alpha;
      Do("wait 0.05");
      const Vec2 shift = HudSafeArea::ShiftOf(mark);
      EXPECT_EQ(shift == Vec2(0), alpha == 0) << "at alpha " << alpha << ", moved by " << shift.x << ", " << shift.y;
    }
  }
}

TEST_F(HudLayout, WhatFloatsKeepsOffAnElitesBarWhichKeepsItsPlace) {
  EnterEmptyRoad(6);
  Toughen();
  Spawn("Elite");
  while (Waves().LiveEnemys.size() > 1) Waves().EnemyDie(*Waves().LiveEnemys.back(), false, 0);
  const Ref<Enemy_Base> elite = Waves().LiveEnemys.front();
  elite->LoseHp(1, false, false);
  Do("wait 0.1");

  const Ref<Node> bar = elite->HpSlider->node;
  ASSERT_TRUE(bar->IsActiveInScene());
  const Bounds2 drawn = DrawnBounds(*bar);
  const Vec2 middle = (drawn.min + drawn.max) / 2.0f;
  EXPECT_NEAR(bar->Get<Rect>()->AnchoredPosition().x, Camera::Main()->WorldToCanvas(elite->HpPoint->Position()).x, 1)
      << "over the elite still";

  // A hit's number where the bar is.
  const Bounds2 mark{middle - Vec2(20), middle + Vec2(20)};
  const Vec2 shift = HudSafeArea::ShiftOf(mark);
  const Bounds2 moved{mark.min + shift, mark.max + shift};
  EXPECT_FALSE(moved.min.x < drawn.max.x && drawn.min.x < moved.max.x && moved.min.y < drawn.max.y &&
               drawn.min.y < moved.max.y)
      << "moved by " << shift.x << ", " << shift.y;
}

}  // namespace
}  // namespace game
