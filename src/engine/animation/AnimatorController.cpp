/*
 * Binds a controller's fields and checks on loading that the names within it fit together. Since
 * Load has looked up every start, target and source state and every parameter, the Animator can
 * fetch states with at() and meets no unknown name in the rules. Clips and bones are not checked
 * here, as they depend on the model.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/scene/Fields.h"

namespace engine {

void AnimatorController::State::Describe(Fields& fields) { BIND(fields, clip, loops, speed); }

void AnimatorController::Transition::Describe(Fields& fields) {
  BIND(fields, from, to, flags, above, below, atEnd, fadeSeconds);
}

void AnimatorController::Layer::Describe(Fields& fields) { BIND(fields, bone, start, states, transitions); }

void AnimatorController::Describe(Fields& fields) { BIND(fields, flags, floats, layers); }

Asset<AnimatorController> AnimatorController::Load(const std::string& path) {
  auto controller = std::make_shared<AnimatorController>(ReadAsset<AnimatorController>(path));
  // Works on any map, since it needs only the keys. The data is opened again only when a name is
  // missing, to report the failure.
  const auto expect = [&](const auto& known, const std::string& name, const std::string& kind) {
    if (!known.contains(name)) Data::Open(path).Fail("there is no " + kind + " \"" + name + "\"");
  };
  for (const Layer& layer : controller->layers) {
    expect(layer.states, layer.start, "state");
    for (const auto& [name, state] : layer.states) {
      // No name means a steady speed of 1, so there is nothing to look up.
      if (!state.speed.empty()) expect(controller->floats, state.speed, "float");
    }
    for (const Transition& transition : layer.transitions) {
      expect(layer.states, transition.to, "state");
      for (const std::string& from : transition.from) expect(layer.states, from, "state");
      for (const auto& [name, value] : transition.flags) expect(controller->flags, name, "flag");
      for (const auto& [name, value] : transition.above) expect(controller->floats, name, "float");
      for (const auto& [name, value] : transition.below) expect(controller->floats, name, "float");
    }
  }
  return controller;
}

}  // namespace engine
