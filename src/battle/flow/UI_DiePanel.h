#pragma once

#include "core/framework/Panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// Comes up when the fighter falls, and offers a revive for a video. After five seconds, or at the player's word, the
/// battle is given up and the end panel takes over.
class UI_DiePanel final : public PopUp {
 public:
  UI_DiePanel() : PopUp("DiePanel", Clock::Real) {}

  void Describe(Fields& fields) override;
  void Created() override;
  void OnEnter() override;

 private:
  void SetContent() override;
  /// Gives up.
  void OnRetry();
  void OnAd();
  void AdCallBack();

  Ref<Node> btn_retry, btn_ad2re;
  Ref<Text> text_timedown;
  Ref<Image> img_timedown;
  Ref<Text> text_title, text_notice, text_continue, text_retry;
  /// The countdown.
  Sequence sequence;
};

}  // namespace game
