#pragma once

#include "core/data/Enums.h"
#include "core/framework/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// A prize on show, as a picture and an amount: a day of the sign-in calendar, a slot of the wheel, a card of the slot
/// grid. It remembers what it shows, so that its panel pays exactly that.
class RewardCard final : public Behaviour {
 public:
  /// Its place in the slot grid.
  int Index = 0;
  RewardEnum rewardType = RewardEnum::Gold;
  int rewardNum = 0;

  /// A kind that has no picture leaves the picture as it was.
  void Show(RewardEnum type, int amount);
  /// Only for a card that has the mark.
  void SetTaken(bool taken) { Taken->SetActive(taken); }

  void Describe(Fields& fields) override;

 private:
  Ref<Image> Icon;
  Ref<Text> Amount;
  Ref<Node> Taken;
};

/// A card of the lucky-card table, which lies face down until a draw turns it over.
class LuckyCard final : public Behaviour {
 public:
  void SetCurrency(Asset<Sprite> icon) { Icon->sprite = std::move(icon); }
  /// Face down, with the stake's multiple on its back.
  void Close(int multiple);
  /// A card that was not won has a plainer face and a fainter prize.
  void TurnOver(int amount, bool won);

  void Describe(Fields& fields) override;

 private:
  Ref<Image> Icon;
  Ref<Node> Cover;
  Ref<Text> Amount;
  Asset<Sprite> wonFace, missedFace;
};

}  // namespace game
