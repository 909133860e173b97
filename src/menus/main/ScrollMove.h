#pragma once

#include <functional>
#include <vector>

#include "core/framework/Behaviour.h"
#include "engine/ui/Layout.h"

namespace game {

class ScrollCanStop;
class StageInfo;

/// The stage carousel: a row of any length, shown with a few cells that are recycled as it scrolls. The third of them
/// is the selected one, large and opaque; the others are small and fade outwards.
class ScrollMove final : public Behaviour {
 public:
  /// Fills a cell that has taken a new index, which can lie past the row's end.
  using CallBackFunc = std::function<void(const Ref<Node>& cell, int index)>;

  /// Makes the cells, the first of them at `startIndex` or as near to it as the row's length allows.
  void initScrollview(CallBackFunc initFunc, int totalCount, int startIndex);
  /// Ends any motion and jumps, silently, so that the first cell has that index.
  void SetStartIndex(int index);
  /// The selected cell.
  Ref<Node> GetItem() const;
  StageInfo& Selected() const;
  /// Broadcasts ShineSelectStage for the selected cell.
  void AnnounceSelection() const;

  void Describe(Fields& fields) override;

 private:
  void OnScrollValueChanged();
  /// One step of a scroll, as the player sees and hears it.
  void updateListviewPos(bool isMoveUp);
  /// Moves the cell at one end to the other: the first to the back, if up.
  void Recycle(bool isMoveUp);
  /// Makes the selected cell stand out from its neighbours.
  void SetItemAlpha();
  void Place(const Ref<Node>& cell, int index, float shift = 0) const;

  Ref<ScrollCanStop> scrollRect;
  /// The scrolled content. Its first child is the model of the cells.
  Ref<Rect> gridRect;
  Insets padding;
  Vec2 spacing{0};
  float _offset = 16;

  CallBackFunc _CallBackFunc;
  /// From left to right.
  std::vector<Ref<Node>> pool;
  float itemWidth = 0;
  /// The index of the first cell.
  int upIndex = 0;
};

}  // namespace game
