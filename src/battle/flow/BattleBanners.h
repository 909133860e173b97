#pragma once

#include <vector>

#include "core/framework/Behaviour.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

/// The words that pass across the battle's screen: the first battle's opening lines, the stage's name, and the warning
/// of an elite.
class BattleBanners final : public Behaviour {
 public:
  Routine SayOpeningLines();
  /// Names the selected stage after `delay` real seconds, and shows the bonus that was chosen for it, if any.
  void ShowStage(float delay);
  void ShowBloodMoon(bool IsMoon);
  /// On stages 1 and 2, puts a free pick-up on the road and points it out. No battle asks for it at present.
  Routine ShowBattleNotice();

  void Describe(Fields& fields) override;
  void Created() override;

 private:
  void ShowReceivedBuff();
  void HideReceiveBuff();

  Ref<CanvasGroup> Dialog;
  Ref<Text> text_DialogText;

  Ref<Text> text_SectionText, text_StageText;
  Ref<Image> image_StageBG;
  /// Carries the section's name in from the right.
  Ref<Node> stageText_BG;

  Ref<Node> BloodMoon;
  Ref<Image> bg_BloodMoon;
  Ref<Text> text_BloodMoon;
  Tween _bloodMoonSeq;

  Ref<Node> ReceiveBuff;
  Ref<Image> BuffImage;
  Ref<Text> BuffDes;
  Ref<ParticleSystem> ReceiveBuffEff;
  std::vector<Asset<Sprite>> BuffSpriteList;

  Ref<Node> go_notice;
  Ref<Text> text_notice;
  /// How far the notice slides in.
  float endX = 710;
};

}  // namespace game
