/*
 * Puts prizes on their cards. RewardCard stores the kind and number it is given as well as showing
 * them, so a panel can pay from the card. LuckyCard goes between Close, which covers it, and
 * TurnOver, which uncovers it with a face for won or missed.
 */
#include "menus/daily/RewardCard.h"

#include "core/manager/Rewards.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tween.h"

namespace game {

REGISTER_COMPONENT(RewardCard);
REGISTER_COMPONENT(LuckyCard);

void RewardCard::Describe(Fields& fields) {
  BIND(fields, Icon, Amount);
  // Optional, because not every card has the mark; SetTaken needs it bound.
  BIND_OPTIONAL(fields, Taken);
}

void RewardCard::Show(RewardEnum type, int amount) {
  rewardType = type;
  rewardNum = amount;
  if (const std::string icon = RewardIcon(type); !icon.empty()) Icon->sprite = assets::Load<Sprite>(icon);
  Amount->SetText(std::to_string(amount));
}

void LuckyCard::Describe(Fields& fields) { BIND(fields, Icon, Cover, Amount, wonFace, missedFace); }

void LuckyCard::Close(int multiple) {
  Cover->SetActive(true);
  // Undoes the fainter icon that a missed card was left with by TurnOver.
  Icon->SetAlpha(1);
  Amount->SetText("x" + std::to_string(multiple));
}

void LuckyCard::TurnOver(int amount, bool won) {
  constexpr float kFlipSeconds = 0.25f;
  // What might have been is shown, but faintly, so that the eye stays on what was won.
  constexpr float kMissedIconAlpha = 0.5f;
  Cover->SetActive(false);
  Icon->SetAlpha(won ? 1 : kMissedIconAlpha);
  Amount->SetText(std::to_string(amount));
  node->Get<Image>()->sprite = won ? wonFace : missedFace;
  // The new face is already in place, so the card opens from no width and shows only that face.
  node->SetLocalScale({0, 1, 1});
  tween::ScaleX(node, 1, kFlipSeconds).Ease(Ease::OutBack);
}

}  // namespace game
