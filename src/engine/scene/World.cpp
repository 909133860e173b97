/*
 * Runs a world's frames and keeps track of which world is current. Frame advances the clocks and
 * then takes systems and components through a fixed order of phases, hooks and starts, with
 * physics in steps of constant length between them. Components wait in unstarted_ for their Start,
 * and sit in a roster for each frame hook they override. Objects to be destroyed wait in doomed_
 * until Bury ends the frame.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/scene/Faults.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

World* current = nullptr;

/// After a hitch the game slows down instead of jumping, so that nothing passes through what it should have hit.
constexpr double kLongestFrame = 0.1;

// Indexed by FrameHook, so the order here must match that enum.
constexpr std::array<void (Component::*)(), Component::kFrameHooks> kFrameHookCalls{
    &Component::FixedUpdate, &Component::Update, &Component::LateUpdate};

}  // namespace

// The decoration generator gets the inverted seed, so the two generators don't start from the same
// one.
World::World(std::uint64_t seed) : outer_(std::exchange(current, this)), chance_(seed), decoration_(~seed) {}

World::~World() {
  // If another world is current, it stays so; otherwise the one that was current before this world
  // was made takes over again.
  World* const resumed = current == this ? outer_ : current;
  // Teardown calls code that asks for the current world, which must be this one until its systems
  // are gone.
  current = this;
  Get<Scenes>().DestroyAll();
  graveyard_.clear();
  while (!systems_.empty()) systems_.pop_back();
  current = resumed;
}

World& World::Current() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

World::Scope::Scope(World& world) : previous_(std::exchange(current, &world)) {}
World::Scope::~Scope() { current = previous_; }

void World::Frame(double seconds) {
  const Scope scope(*this);
  // A frame of 0.5 seconds at scale 1 moves scaled time by 0.1 and real time by 0.5.
  const double scaled = std::min(seconds, kLongestFrame) * timeScale_;
  ++frame_;
  now_ += scaled;
  realNow_ += seconds;
  unsteppedTime_ += scaled;
  delta_ = static_cast<float>(scaled);
  realDelta_ = static_cast<float>(seconds);

  Run(Phase::Loading);
  Run(Phase::Pointer);
  // Gives what Loading and Pointer made its Start before the first physics step. The next call
  // does the same for what physics made, before Update.
  RunStarts();
  RunPhysics();
  RunStarts();
  RunHook(Component::kUpdate);
  Run(Phase::Routines);
  Run(Phase::Tweens);
  // What was made during this frame starts before it is first seen.
  RunStarts();
  Run(Phase::Animation);
  RunHook(Component::kLateUpdate);
  Run(Phase::Layout);
  Run(Phase::Draw);
  Run(Phase::EndOfFrame);
  Bury();
}

void World::SetPaused(bool paused) {
  TellCreated([=](Component& component) { component.AppPaused(paused); });
}

void World::Quit() { TellCreated(&Component::AppQuitting); }

void World::Install(std::size_t index, std::unique_ptr<System> system) {
  // Indices are shared by all worlds, so this world may have gaps, which stay null until that
  // system is asked for.
  systemsByClass_.resize(std::max(systemsByClass_.size(), index + 1));
  systemsByClass_[index] = systems_.emplace_back(std::move(system)).get();
}

void World::Run(Phase phase) {
  // By index: one system's work may bring another into being.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Run(phase);
}

void World::RunStarts() {
  // A Start may make further components. Each round takes the whole list away first, so that
  // additions go to a fresh one and are started in the next round.
  while (!unstarted_.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted_, {})) {
      // The mark is set before Start runs, so a component queued twice, or one whose Start throws,
      // isn't started again. One that isn't live is passed over without being marked.
      if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
      faults::Guard(component.Get(), [&] { component->Start(); });
    }
  }
}

void World::RunPhysics() {
  // During the steps Time::Delta answers the step's length; the frame's own is put back
  // afterwards.
  const float frameDelta = std::exchange(delta_, Time::kPhysicsStep);
  // What is left over waits for the next frame: 0.05 seconds make two steps and leave about 0.01.
  for (; unsteppedTime_ >= Time::kPhysicsStep; unsteppedTime_ -= Time::kPhysicsStep) {
    RunHook(Component::kFixedUpdate);
    Run(Phase::Physics);
    Run(Phase::AfterPhysics);
  }
  delta_ = frameDelta;
}

void World::Join(Component& component) {
  for (int hook = 0; hook < Component::kFrameHooks; ++hook) {
    if (component.Overrides(Component::FrameHook(hook))) hooked_.at(hook).Add(component);
  }
}

void World::Leave(Component& component) {
  for (int hook = 0; hook < Component::kFrameHooks; ++hook) {
    if (component.Overrides(Component::FrameHook(hook))) hooked_.at(hook).Remove(component);
  }
}

void World::RunHook(Component::FrameHook hook) {
  const auto call = kFrameHookCalls.at(hook);
  hooked_.at(hook).ForEach([=](Component& component) {
    // A component joins the roster when it goes live, which can be before its Start, so it is
    // passed over until then.
    if (component.started_) faults::Guard(&component, [&] { (component.*call)(); });
  });
}

void World::TellCreated(const std::function<void(Component&)>& hook) {
  const Scope scope(*this);
  for (const Ref<Component>& component : Get<Scenes>().FindAll<Component>()) {
    // The list was gathered beforehand, and an earlier hook may have destroyed a component in it.
    if (component && component->created_) faults::Guard(component.Get(), [&] { hook(*component); });
  }
}

void World::Bury() {
  // Destroying an object may doom others, so this goes on until none are left. Only then is the
  // memory in the graveyard freed.
  while (!doomed_.empty()) {
    for (const Ref<Object>& object : std::exchange(doomed_, {})) {
      if (const Ref<Node> node = object.As<Node>()) node->DestroyNow();
      if (const Ref<Component> component = object.As<Component>()) component->node->Remove(*component);
    }
  }
  graveyard_.clear();
}

float Time::Delta() { return World::Current().delta_; }
float Time::RealDelta() { return World::Current().realDelta_; }
double Time::Now() { return World::Current().now_; }
double Time::RealNow() { return World::Current().realNow_; }
std::int64_t Time::Frame() { return World::Current().frame_; }
float Time::Scale() { return World::Current().timeScale_; }
// A negative scale counts as 0, so scaled time can stop but not run backwards.
void Time::SetScale(float scale) { World::Current().timeScale_ = std::max(scale, 0.0f); }
DateTime Time::Local() { return Service<Calendar>().Local(); }
DateTime Time::Universal() { return Service<Calendar>().Universal(); }

Random& Chance() { return World::Current().chance_; }
Random& Decoration() { return World::Current().decoration_; }

}  // namespace engine
