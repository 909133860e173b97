#pragma once

#include <set>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipMixer.h"
#include "engine/animation/Poser.h"

namespace engine {

/// Moves a model by the rules of a controller: game code sets flags and floats, and the animator picks and fades the
/// clips. Naming a parameter that the controller lacks throws.
///
///     "Animator": { "controller": "Animators/Soldier" }
class Animator : public Poser {
 public:
  Asset<AnimatorController> controller;

  bool Flag(const std::string& name) const;
  /// A flag that goes on and off again within one frame still counts as on for that frame.
  void SetFlag(const std::string& name, bool on);
  float Float(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  /// The name of the state that a layer is in.
  const std::string& State(int layer = 0) const { return layers_.at(layer).state; }

  void Describe(Fields& fields) override;
  void Loaded() override;
  void Created() override;
  void Advance(float seconds) override;
  void Apply(Pose& pose) override;

 private:
  struct Layer {
    const AnimatorController::Layer* rules;
    std::string state;
    ClipMixer mixer;
  };

  bool Holds(const AnimatorController::Transition& transition, const Layer& layer) const;
  void Enter(Layer& layer, const std::string& state, float fadeSeconds);

  std::vector<Layer> layers_;
  /// What has been set; the rest is as the controller starts it.
  std::map<std::string, bool> flags_;
  std::map<std::string, float> floats_;
  std::set<std::string> raisedThisFrame_;
};

}  // namespace engine
