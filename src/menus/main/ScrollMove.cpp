#include "menus/main/ScrollMove.h"

#include "core/framework/Utils.h"
#include "core/manager/Manager_Medium.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "menus/main/ScrollCanStop.h"
#include "menus/main/StageInfo.h"

namespace game {
namespace {

constexpr int kCentre = 2;
constexpr float kSelectedScale = 1.3f;
constexpr float kOtherScale = 0.8f;
constexpr float kNeighbourAlpha = 0.7f;
constexpr float kFarAlpha = 0.4f;

}  // namespace

REGISTER_COMPONENT(ScrollMove);

void ScrollMove::Describe(Fields& fields) { BIND(fields, scrollRect, gridRect, padding, spacing, _offset); }

void ScrollMove::initScrollview(CallBackFunc initFunc, int totalCount, int startIndex) {
  _CallBackFunc = std::move(initFunc);
  itemWidth = RectOf(gridRect->node->Child(0)).Width() + spacing.x;
  gridRect->SetWidth(itemWidth * static_cast<float>(totalCount));
  const int instantiatCount = std::min(CeilToInt(RectOf(scrollRect).Width() / itemWidth) + 1, totalCount);
  upIndex = std::clamp(startIndex, 0, totalCount - instantiatCount);

  pool.clear();
  Utils::FillGrid(gridRect, instantiatCount, [this](const Ref<Node>& cell, int, int place, bool) {
    const int index = upIndex + place;
    pool.push_back(cell);
    // The cells of indices 1 and 3 make room for that of index 2 as if it were the centre, which it is when the row
    // starts at 0; elsewhere the centre's own neighbours are set right by SetItemAlpha below.
    Place(cell, index, index == 1 ? -_offset : index == 3 ? _offset : 0);
    _CallBackFunc(cell, index);
  });
  gridRect->SetAnchoredX(-itemWidth * static_cast<float>(upIndex));
  scrollRect->onValueChanged.Clear();
  scrollRect->onValueChanged.Add(this, &ScrollMove::OnScrollValueChanged);
  AnnounceSelection();
  SetItemAlpha();
}

void ScrollMove::SetStartIndex(int index) {
  scrollRect->Halt();
  while (upIndex != index) Recycle(index > upIndex);
  gridRect->SetAnchoredX(-itemWidth * static_cast<float>(upIndex));
  SetItemAlpha();
}

Ref<Node> ScrollMove::GetItem() const { return pool.at(kCentre); }

StageInfo& ScrollMove::Selected() const { return *GetItem()->Get<StageInfo>(); }

void ScrollMove::AnnounceSelection() const {
  EventCenter::Broadcast(eEventTypeEnum::ShineSelectStage, Selected().IsSelected);
}

// The first index follows from where the content is, so the cells cannot fall out of step however far it has moved.
void ScrollMove::OnScrollValueChanged() {
  const int first = std::max(FloorToInt(-gridRect->AnchoredPosition().x / itemWidth), 0);
  while (upIndex != first) updateListviewPos(first > upIndex);
}

void ScrollMove::updateListviewPos(bool isMoveUp) {
  Recycle(isMoveUp);
  SetItemAlpha();
  Sound().PlayOneShot("SlideStage");
}

void ScrollMove::Recycle(bool isMoveUp) {
  GetItem()->SetLocalScale(kOtherScale);
  upIndex += isMoveUp ? 1 : -1;
  std::rotate(pool.begin(), isMoveUp ? pool.begin() + 1 : pool.end() - 1, pool.end());
  const int place = isMoveUp ? static_cast<int>(pool.size()) - 1 : 0;
  Place(pool[place], upIndex + place);
  _CallBackFunc(pool[place], upIndex + place);
}

void ScrollMove::SetItemAlpha() {
  GetItem()->SetLocalScale(kSelectedScale);
  for (int place = 0; place < std::ssize(pool); ++place) {
    const int distance = std::abs(place - kCentre);
    pool[place]->Get<CanvasGroup>()->alpha = distance == 0 ? 1 : distance == 1 ? kNeighbourAlpha : kFarAlpha;
    // The neighbours make room for it.
    if (distance <= 1) Place(pool[place], upIndex + place, _offset * static_cast<float>(place - kCentre));
  }
}

void ScrollMove::Place(const Ref<Node>& cell, int index, float shift) const {
  RectOf(cell).SetAnchoredX(itemWidth * static_cast<float>(index) - padding.left + shift);
}

}  // namespace game
