// What happens once: a change of scene, and the first appearance of something. A single frame is at the mercy of the
// machine, so each is timed in several launches, and the median counts.
#include <fmt/core.h>

#include <map>

#include "FrameTimer.h"
#include "Timings.h"
#include "battle/Pooled.h"
#include "battle/enemies/Enemy_Base.h"
#include "battle/flow/WaveManager.h"
#include "core/framework/Manager_UI.h"
#include "core/manager/Manager_Medium.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace bench {
namespace {

using namespace game;
using Samples = std::map<std::string, std::vector<double>>;

constexpr int kLaunches = 3;
constexpr int kStage = 47;
constexpr double kFrameSeconds = 1.0 / driver::Driver::kFramesPerSecond;
const Vec3 kInView{1, 0, -25};

/// With its scenes. An offer may open over it at once.
bool HasCome(const std::string& panel) {
  const Ref<Manager_UI> ui = Manager_UI::Existing();
  return ui && !ui->Stack().empty() && ui->Stack().front()->node->name == panel && !Scenes::Current().IsChanging();
}

/// From the request until the panel has been drawn over its scenes, in frames of a window that holds 60 a second.
double TimeChange(FrameTimer& timer, const std::function<void()>& request, const std::string& panel) {
  double seconds = std::max(timer.Frame(request), kFrameSeconds);
  while (!HasCome(panel)) {
    if (seconds > Playthrough::kPatience) throw std::runtime_error(panel + " does not come");
    seconds += std::max(timer.Frame(), kFrameSeconds);
  }
  // The frame after it starts what the scene has brought.
  return (seconds + std::max(timer.Frame(), kFrameSeconds)) / kFrameSeconds;
}

void SceneChanges(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) {
    Samples frames;
    for (int launch = 0; launch < kLaunches; ++launch) {
      Playthrough play(Veteran(kStage, 4));
      play.Await("UIMainPanel");
      FrameTimer timer(play);
      timer.Frame();
      const auto showRoad = [] { Medium().StartRoutine(Medium().LoadAnotherBattleScene("BattleScene2")); };
      frames["another road behind the menu"].push_back(TimeChange(timer, showRoad, "UIMainPanel"));
      frames["menu to battle"].push_back(TimeChange(
          timer, [] { Playthrough::LoadBattle(kStage); }, "UIBattlePanel"));
      frames["battle to menu"].push_back(TimeChange(
          timer, [] { Medium().LoadMainScene(); }, "UIMainPanel"));
    }
    for (const auto& [change, counts] : frames) Report(kChanges, change, Median(counts), AtMost(kChangeBudget));
  }
}
SCENARIO(SceneChanges);

struct Newcomer {
  std::string kind;
  std::string name;
  /// Puts it on the screen.
  std::function<Ref<Node>()> show;
};

Ref<Node> ShowEnemy(const std::string& name) {
  WaveManager::Instance()->IntanceEnemy(name);
  const Ref<Node> enemy = WaveManager::Instance()->LiveEnemys.back()->node;
  enemy->SetPosition(kInView);
  return enemy;
}

Ref<Node> ShowText(const std::string& words) {
  const Ref<Node> label = LoadTemplate("Templates/ui/Label")->Clone();
  label->SetParent(Manager_UI::Instance()->Stack().back()->node);
  RectOf(label).SetSize({700, 200});
  label->Get<Text>()->size = 56;
  label->Get<Text>()->SetText(words);
  return label;
}

std::vector<Newcomer> Newcomers() {
  std::vector<Newcomer> all;
  for (const std::string name : {"Walker", "Runner", "Giant", "Mouse", "Dragonfly", "Leopard", "Tortoise",
                                 "Walker_Shield", "Elite", "SixFeet", "BigSpider", "Scorpion", "BigHand", "Pillar"}) {
    all.push_back({"an enemy", name, [=] { return ShowEnemy(name); }});
  }
  for (const char* folder : {"Templates/effects", "Templates/traps", "Templates/blood"}) {
    for (const std::string& path : assets::FindAll(folder, ".json")) {
      all.push_back({"an effect", path, [=] { return PlacePooled(LoadTemplate(path), kInView, kNoRotation, 1); }});
    }
  }
  for (const std::string words : {"Quick zombies vex a dwarf", "血月升起，尸潮将至，小心精英"}) {
    all.push_back({"a line of glyphs", words, [=] { return ShowText(words); }});
  }
  return all;
}

/// What a newcomer adds to the worst of its first frames must fit between the median's budget and that of a slow frame.
void FirstAppearances(benchmark::State& state) {
  for ([[maybe_unused]] auto once : state) {
    std::map<std::string, Samples> added;
    for (int launch = 0; launch < kLaunches; ++launch) {
      Playthrough play(Veteran(kStage, 4));
      play.EnterBattle(kStage);
      WaveManager::Instance()->BattleStop();
      FrameTimer timer(play);
      timer.Frame();
      for (const Newcomer& newcomer : Newcomers()) {
        const double usual = std::min(timer.Frame(), timer.Frame());
        Ref<Node> shown;
        const double first = timer.Frame([&] { shown = newcomer.show(); });
        added[newcomer.kind][newcomer.name].push_back((std::max(first, timer.Frame()) - usual) / timer.LitSurface());
        WaveManager::Instance()->BattleStop();
        if (shown) shown->SetActive(false);
      }
    }
    for (const auto& [kind, samples] : added) {
      const auto worst = std::ranges::max_element(samples, {}, [](const auto& entry) { return Median(entry.second); });
      Report("What a first appearance adds to a frame, in lit surfaces",
             fmt::format("{} (worst: {})", kind, worst->first), Median(worst->second),
             AtMost(kSlowBudget - kMedianBudget));
    }
  }
}
SCENARIO(FirstAppearances);

}  // namespace
}  // namespace bench
