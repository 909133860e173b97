#pragma once

#include <vector>

#include "core/framework/Panel.h"
#include "engine/effects/ParticleSystem.h"
#include "menus/daily/Lights.h"
#include "menus/daily/RewardCard.h"

namespace game {

/// What the four daily pop-ups share: a title, a back button that waits for a running draw, and the flourish with which
/// a prize is held up to the player.
class PrizePanel : public PopUp {
 public:
  void Describe(Fields& fields) override;
  void Start() override;
  /// Plays a running draw out at once.
  void SettleUp() override;

 protected:
  /// `title` is a position in the text group.
  PrizePanel(std::string_view textGroup, int title) : PopUp(textGroup), title_(title) {}

  void SetContent() override;

  /// Like OnPress, but the handler does not run during a draw, or once the window has begun to close.
  void OnIdlePress(AnyNode button, std::function<void()> handler);
  /// The panel is busy until `draw` ends. It replaces a running draw of that name.
  void RunDraw(std::string_view name, Routine draw);

  /// Holds the prize up over `source`, in a burst of stars.
  void Celebrate(AnyNode source, RewardEnum type, int amount);
  /// Celebrates and grants what the card shows, `times` over. Equipment is not these panels' to give.
  void Award(RewardCard& card, int times = 1);

  /// `first` and clones of it, `count` in all, in their places in the parent's grid.
  template <class Card>
  static std::vector<Ref<Card>> Deal(const Ref<Card>& first, int count) {
    return FillGridOf(first, count)->template GetAllInChildren<Card>();
  }
  static void SetFace(AnyNode button, const Asset<Sprite>& face) { button->Get<Image>()->sprite = face; }

 private:
  static Ref<Node> FillGridOf(AnyNode first, int count);
  Routine UnderLights(Routine draw);
  void RaceLights(bool racing);
  void Back();

  Ref<Node> btn_back;
  Ref<Text> text_title;
  /// The prize that is held up, and the stars behind it.
  Ref<RewardCard> Winnings;
  Ref<ParticleSystem> Burst;

  int title_;
  RoutineHandle draw_;
};

/// A prize panel whose draws are either free or paid for by watching a video. Each way has a button, and only the one
/// for the next draw shows.
class DrawPanel : public PrizePanel {
 public:
  void Describe(Fields& fields) override;
  void OnEnter() override;

 protected:
  /// The wheel and the slot grid share one group of texts.
  enum TextPosition { kFreeDraw, kVideoDraw, kGridNotice, kWheelTitle, kGridTitle };

  DrawPanel(TextPosition title, eAdType video) : PrizePanel("DialPanel", title), video_(video) {}

  void SetContent() override;

  virtual bool NeedsVideo() const = 0;
  /// Shows the button for the next draw.
  void OfferNextDraw();
  /// Asks for the video if the next draw needs one, and answers whether it did. The draw then waits for its event.
  bool AskForVideo() const;

  Ref<Node> btn_start, btn_startAD;

 private:
  Ref<Text> text_start, text_video;

  eAdType video_;
};

}  // namespace game
