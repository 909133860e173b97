/*
 * Runs one state machine per controller layer and turns the current states into a pose. Advance
 * takes at most one transition per layer and then steps that layer's mixer, while Apply lays the
 * mixers over the pose in the controller's order. The layers share one set of parameters, kept as
 * overrides over the controller's starting values. Created has to fill the layers before any of
 * this works, and they point into the controller, so its list of layers must stay as it is while
 * they live.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/render/Model.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

template <class T>
T Parameter(const std::map<std::string, T>& set, const std::map<std::string, T>& declared, const std::string& name) {
  // Values that were set win over declared ones, so the first map needs to hold only what game
  // code has changed.
  if (const auto found = set.find(name); found != set.end()) return found->second;
  if (const auto found = declared.find(name); found != declared.end()) return found->second;
  throw std::invalid_argument("the animator has no parameter \"" + name + "\"");
}

}  // namespace

REGISTER_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
  Poser::Describe(fields);
  BIND(fields, controller);
}

void Animator::Loaded() {
  if (!controller || !PosedModel()) throw FatalError(Path() + ": an animator needs a controller and a model");
  for (const AnimatorController::Layer& layer : controller->layers) {
    if (!layer.bone.empty() && PosedModel()->skeleton.Find(layer.bone) == Skeleton::kNoBone) {
      throw FatalError(Path() + ": the model has no bone \"" + layer.bone + "\"");
    }
    for (const auto& [name, state] : layer.states) {
      // A state may name no clip, as it then shows the layers below; only a named clip has to
      // exist.
      if (state.clip.empty() || FindClip(state.clip)) continue;
      throw FatalError(Path() + ": the model has no clip for the state \"" + name + "\"");
    }
  }
}

void Animator::Created() {
  for (const AnimatorController::Layer& rules : controller->layers) {
    // Without a fade the start state shows at full weight at once.
    Enter(layers_.emplace_back(Layer{&rules}), rules.start, 0);
  }
}

bool Animator::Flag(const std::string& name) const { return Parameter(flags_, controller->flags, name); }

void Animator::SetFlag(const std::string& name, bool on) {
  // Flag also throws for an undeclared name here, before anything is stored. Setting a flag to the
  // value it has does not count as raising it.
  if (Flag(name) == on) return;
  flags_[name] = on;
  if (on) raisedThisFrame_.insert(name);
}

float Animator::Float(const std::string& name) const { return Parameter(floats_, controller->floats, name); }

void Animator::SetFloat(const std::string& name, float value) {
  if (Float(name) != value) floats_[name] = value;
}

void Animator::Advance(float seconds) {
  for (Layer& layer : layers_) {
    layer.mixer.Use(PosedModel());
    const auto& transitions = layer.rules->transitions;
    // The order of the transitions is their priority. Only one is taken per call, so going from A
    // through B to C needs two frames.
    const auto taken = std::ranges::find_if(transitions, [&](const auto& next) { return Holds(next, layer); });
    if (taken != transitions.end()) Enter(layer, taken->to, taken->fadeSeconds);

    const std::string& speed = layer.rules->states.at(layer.state).speed;
    // Set after a possible Enter, so that it is the new state's speed, and on every frame, so that
    // a changed float acts on a running clip. Lead is not null, because Created started a track in
    // each layer.
    layer.mixer.Lead()->speed = speed.empty() ? 1 : Float(speed);
    layer.mixer.Advance(seconds);
  }
  // Cleared only after the loop, so that every layer sees the same raised flags.
  raisedThisFrame_.clear();
}

bool Animator::Holds(const AnimatorController::Transition& transition, const Layer& layer) const {
  using std::ranges::all_of;
  // Without the test against the target, a transition from any state would restart its own state
  // on every frame. One that lists its target in `from` does restart it.
  const bool leavesHere =
      transition.from.empty() ? transition.to != layer.state : std::ranges::count(transition.from, layer.state) > 0;
  const auto matches = [&](const auto& flag) {
    // A flag raised and dropped within the frame counts as on, so a transition that wants it off
    // does not hold in that frame.
    return (Flag(flag.first) || raisedThisFrame_.contains(flag.first)) == flag.second;
  };
  // ReachedEnd tells of the previous Advance, since this layer has not been stepped yet. Both
  // float limits are strict: a value equal to the limit meets neither.
  return leavesHere && (!transition.atEnd || layer.mixer.Lead()->ReachedEnd()) && all_of(transition.flags, matches) &&
         all_of(transition.above, [&](const auto& limit) { return Float(limit.first) > limit.second; }) &&
         all_of(transition.below, [&](const auto& limit) { return Float(limit.first) < limit.second; });
}

void Animator::Enter(Layer& layer, const std::string& state, float fadeSeconds) {
  const AnimatorController::State& rules = layer.rules->states.at(state);
  layer.state = state;
  layer.mixer.Use(PosedModel());
  layer.mixer.Start({.clip = FindClip(rules.clip), .loops = rules.loops, .fadeSeconds = fadeSeconds});
}

void Animator::Apply(Pose& pose) {
  const Asset<Model>& model = PosedModel();
  for (Layer& layer : layers_) {
    const std::string& bone = layer.rules->bone;
    // The model may have been swapped since Advance, so the clips are matched to it again before
    // sampling.
    layer.mixer.Use(model);
    layer.mixer.Apply(pose, bone.empty() ? Skeleton::kNoBone : model->skeleton.Find(bone));
  }
}

}  // namespace engine
