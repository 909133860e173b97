#pragma once

#include "core/framework/Panel.h"
#include "engine/ui/Text.h"

namespace game {

/// Asks the player what they think of the game. One star ends the matter; five lead to the offer of the game's store
/// page, and to a super box whether or not it is taken up. Merely closed, the panel comes back another time.
class UI_CommentPanel final : public PopUp {
 public:
  UI_CommentPanel() : PopUp("CommentPanel") {}

  void Describe(Fields& fields) override;
  void Start() override;
  void OnEnter() override;

 private:
  void SetContent() override;
  void Star1Click();
  void Star5Click();
  void GotoComment();
  void NotRate() { GivePrize(); }
  /// Answers false if it is too late for that.
  bool GivePrize();

  /// The pages: the question, a plain thanks that nothing leads to, and the offer.
  Ref<Node> Star, Star4, Star5;
  Ref<Node> btn_1Star, btn_5Star, btn_Close, btn_Commit, btn_ToRate, btn_DontRate;
  Ref<Text> text_Title, text_content, text_later, text_sure;

  bool hasGetPrize = false;
};

}  // namespace game
