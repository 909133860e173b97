#pragma once

#include "core/data/Rows.h"
#include "core/framework/Behaviour.h"
#include "engine/ui/Image.h"

namespace game {

class RectGuidanceController;

/// The menu's tutorial. A step, a row of the guide table, darkens the screen but for a hole over one element, and ends
/// when the player does what it asks; a chained step follows after a pause. The tutorial begins, or goes on where an
/// earlier run left it, as soon as the main panel is at rest.
class NoviceGuidePanel final : public Behaviour {
 public:
  static inline Ref<NoviceGuidePanel> instance;

  /// The step that was opened last; 0 before the first.
  int NovId = 0;

  /// Opens that step. If the present one is chained it is ended instead, and if it is that very step it is dropped.
  void OpenNov(int novID);
  /// Opens step `NovId`, unless it is over.
  void Info();
  /// Ends the present step.
  void CloseGuide();

  void Describe(Fields& fields) override;
  void Created() override;
  void Start() override;
  void Destroyed() override;

 private:
  Routine BeginWhenAtRest();
  /// The first step from `first` on that is worth opening. Without one the tutorial is finished.
  static int TakeUpStep(int first);
  Routine NovExit();
  void AimMask(const Ref<Image>& element);
  void PointAt(Node& element);
  void HoldInput(float seconds);

  /// Shown while a step is open.
  Ref<Node> NovComponentCon;
  Ref<Image> Mask;
  /// For the steps that ask for a touch. The equipment panel has its own for those that ask for a drag.
  Ref<Node> Finger;
  /// Stops the pointer between two steps, so that the second finds the menu as the first left it.
  Ref<Node> Shield;

  Ref<RectGuidanceController> _rect;
  /// The row of `NovId`.
  const NoviceGuideData* row_ = nullptr;
  bool awaitsEvent_ = false;
};

}  // namespace game
