#include "driver/Outfitting.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/manager/Formulas.h"
#include "core/manager/Manager_Medium.h"
#include "driver/Driver.h"
#include "driver/Paths.h"
#include "driver/Sight.h"
#include "engine/ui/Rect.h"
#include "menus/equip/ItemStats.h"
#include "menus/talents/UI_TalentPanel.h"

namespace driver {
namespace {

using namespace game;  // NOLINT(google-build-using-namespace)

// How long the bot lets things take, in seconds.
constexpr double kPanelSeconds = 0.4;
constexpr double kMergeSeconds = 0.7;
constexpr double kScrollSeconds = 0.6;
constexpr double kDrawSeconds = 3.5;

/// The bag is scrolled when a cell lies farther than this from its middle, and by no more than that in one stroke.
constexpr float kBagReach = 150;
constexpr float kLongestStroke = 300;
constexpr int kMostStrokes = 50;

/// Where the gems go: for each gem in the gun, this much in the others.
struct Share {
  int place;
  float weight;
};
constexpr Share kShares[] = {{slot::kFirstWeapon, 1}, {slot::kArmor, 0.5f}, {slot::kFirstDrone, 0.25f}};

std::string Cell(int index) { return fmt::format("BagRoot/#{}", index); }
std::string Slot(int place) { return fmt::format("Slot{}", place); }
const WeaponData& RowOf(const BagItemPtr& item) { return Tables().TryGetWeaponData(item->Id); }

/// The index of the first item of that row from `first` on.
std::optional<int> Find(const std::vector<BagItemPtr>& items, int id, int first = 0) {
  for (int index = first; index < std::ssize(items); ++index) {
    if (!IsEmpty(items[index]) && items[index]->Id == id) return index;
  }
  return std::nullopt;
}

class Outfitter {
 public:
  explicit Outfitter(Driver& driver) : driver_(driver) {}

  void Tap(std::string_view path, double seconds = kPanelSeconds) {
    const Vec2 point = Sight(driver_).PointToTouch(path);
    driver_.Tap(point);
    driver_.Wait(seconds);
  }

  /// Leaving the panel sorts the bag, which lays twins side by side.
  void OpenSortedBag() {
    for (const char* tab : {"_tog_Weapon", "_tog_Stage", "_tog_Weapon"}) Tap(tab);
  }

  void MergeTwins() {
    for (int index = 0; index < std::ssize(Record().BagItems); ++index) {
      const BagItemPtr item = Record().BagItems[index];
      if (IsEmpty(item)) continue;
      if (const auto place = Find(Record().EquipItems, item->Id)) {
        Wear(index, *place);
      } else if (const auto twin = Find(Record().BagItems, item->Id, index + 1)) {
        ScrollTo(index, *twin);
        Drag(Cell(index), Cell(*twin));
      }
    }
  }

  void WearTheBest() {
    for (int place = 0; place < slot::kCount; ++place) {
      const auto worthHere = [place](const BagItemPtr& item) {
        return !IsEmpty(item) && item->Tp == slot::kKinds[place] ? WorthOf(item) : 0;
      };
      const std::vector<BagItemPtr>& bag = Record().BagItems;
      const auto best = std::ranges::max_element(bag, {}, worthHere);
      if (best == bag.end() || worthHere(*best) <= WorthOf(Record().EquipItems[place])) continue;
      Wear(static_cast<int>(best - bag.begin()), place);
    }
    const std::vector<BagItemPtr>& worn = Record().EquipItems;
    if (WorthOf(worn[slot::kSecondWeapon]) > WorthOf(worn[slot::kFirstWeapon])) {
      Drag(Slot(slot::kSecondWeapon), Slot(slot::kFirstWeapon));
    }
  }

  /// Upgrades whichever item is farthest behind its share, and saves up for it if it must.
  void SpendGems() {
    const auto costOf = [](const BagItemPtr& item) { return item_stats::UpgradeCost(RowOf(item), *item); };
    const auto lead = [&](const Share& share) {
      const BagItemPtr& item = Record().EquipItems[share.place];
      return IsEmpty(item) ? INFINITY : static_cast<float>(item->CostGold + costOf(item)) / share.weight;
    };
    while (true) {
      const int place = std::ranges::min(kShares, {}, lead).place;
      const int gems = Record().gold;
      if (IsEmpty(Record().EquipItems[place]) || costOf(Record().EquipItems[place]) > gems) return;
      Tap(Slot(place));
      Tap("btn_LevelUp");
      Tap("btn_CloseDetail");
      if (Record().gold == gems) throw std::runtime_error("an upgrade was refused");
    }
  }

  /// Drops a bag item on a slot: it is merged with its twin there, and changes places with anything else.
  void Wear(int index, int place) {
    ScrollTo(index, index);
    Drag(Cell(index), Slot(place));
  }

 private:
  void Drag(const std::string& from, const std::string& to) {
    const Vec2 start = Sight(driver_).PointToTouch(from);
    const Vec2 end = Sight(driver_).CentreOf(to);
    driver_.Drag(start, end);
    driver_.Wait(kMergeSeconds);
  }

  /// Brings two cells that are at most a row apart into view.
  void ScrollTo(int first, int second) {
    const auto height = [](const std::string& path) { return engine::RectOf(FindPath(path)).CanvasCenter().y; };
    for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
      const float above = height(Cell(first)) - height("Rail");
      const float below = height("Rail") - height(Cell(second));
      if (std::max(above, below) <= kBagReach) return;
      const Vec2 grip = Sight(driver_).CentreOf("Rail");
      const Vec2 way(0, std::clamp((above - below) / 2, -kLongestStroke, kLongestStroke));
      // The finger rests before it lifts, or the bag would glide on.
      driver_.Down(grip - way / 2.0f);
      driver_.Move(grip);
      driver_.Move(grip + way / 2.0f);
      driver_.Wait(kScrollSeconds);
      driver_.Up();
      driver_.Wait(kScrollSeconds);
    }
    throw std::runtime_error(fmt::format("the bag does not scroll to {}", Cell(first)));
  }

  Driver& driver_;
};

}  // namespace

float WorthOf(const BagItemPtr& item) {
  if (IsEmpty(item)) return 0;
  const WeaponData& row = RowOf(item);
  return static_cast<float>(formulas::ItemStat(row, *item, row.FightingCapacity));
}

void ImproveGear(Driver& driver) {
  Outfitter outfitter(driver);
  outfitter.OpenSortedBag();
  outfitter.MergeTwins();
  outfitter.WearTheBest();
  outfitter.SpendGems();
  outfitter.Tap("_tog_Stage");
}

void TakeUpAgain(Driver& driver, int gunId, int place) {
  if (Find(Record().EquipItems, gunId)) return;
  Outfitter outfitter(driver);
  outfitter.OpenSortedBag();
  outfitter.Wear(Find(Record().BagItems, gunId).value(), place);
  outfitter.Tap("_tog_Stage");
}

void TrainTalents(Driver& driver) {
  Outfitter outfitter(driver);
  outfitter.Tap("_tog_Skill");
  while (Record().money >= Record().lastTalentPrice && !TalentCandidates(Record().talentLvList).empty()) {
    const int coins = Record().money;
    outfitter.Tap("btn_Upgrade", kDrawSeconds);
    if (Record().money == coins) throw std::runtime_error("a talent was refused");
  }
  outfitter.Tap("_tog_Stage");
}

}  // namespace driver
