/*
 * Drives a component through its life and ties its routines to it. SetEnabled and Retire change a
 * flag and leave it to CatchUp to compare the flags with the node's state and run the hooks that
 * are due. Routines are run by the world's Scheduler, while the component keeps handles so that it
 * can stop them when its node goes inactive.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/routine/Scheduler.h"
#include "engine/scene/Faults.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::map<std::string_view, Component::Factory>& Factories() {
  // Made on first use, because registrations are static objects in other source files and may run
  // before this file's own statics.
  static std::map<std::string_view, Component::Factory> factories;
  return factories;
}

Routine WaitThen(Wait wait, std::function<void()> action) {
  co_await wait;
  action();
}

}  // namespace

ComponentRegistration::ComponentRegistration(std::string_view name, Component::Factory factory) {
  // A name that is already there keeps its first factory. The map holds only a view, so the text
  // must outlive it, as the macro's literal does.
  Factories().emplace(name, factory);
}

Component::Factory ComponentRegistration::Find(std::string_view name) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second;
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  CatchUp();
}

void Component::Destroy() { World::Current().doomed_.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine({}, std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string_view name, Routine routine) {
  if (retired_ || !node->IsActiveInScene()) return {};
  // Only now and then: the pool keeps a timer for each of thousands of objects.
  if (routines_.size() == routines_.capacity()) {
    // With 8 handles of which 3 still run, the list shrinks to 3 and keeps its room. With all 8
    // running it grows to 16, so sweeps stay rare.
    std::erase_if(routines_, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    routines_.reserve(2 * routines_.size());
  }
  auto& scheduler = World::Current().Get<Scheduler>();
  // Listed before its first step, which may well stop it.
  RoutineHandle handle = routines_.emplace_back(scheduler.Add(*this, name, std::move(routine)));
  Scheduler::Resume(handle);
  return handle;
}

RoutineHandle Component::RestartRoutine(std::string_view name, Routine routine) {
  StopRoutine(name);
  return StartRoutine(name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
  for (const RoutineHandle& routine : routines_) {
    if (routine.Name() == name) routine.Stop();
  }
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : routines_) routine.Stop();
  routines_.clear();
}

RoutineHandle Component::After(Wait wait, std::function<void()> action) {
  return StartRoutine(WaitThen(wait, std::move(action)));
}

void Component::AtDestruction(std::function<void()> cleanUp) { cleanUps_.push_back(std::move(cleanUp)); }

std::string Component::Path() const { return (node ? node->Path() : "") + " (" + TypeName(typeid(*this)) + ")"; }

void Component::CatchUp() {
  const auto isActive = [this] { return !retired_ && node && node->IsActiveInScene(); };
  if (!isActive()) {
    StopAllRoutines();
  } else if (!created_) {
    created_ = true;
    faults::Guard(this, [this] { Created(); });
  }

  // Asked afresh, since Created may have deactivated the node or retired this component.
  if (live_ == (enabled_ && isActive())) return;
  // Flipped before the hooks run, so that a hook that leads back into CatchUp finds the new state
  // and does not repeat the change.
  live_ = !live_;
  World& world = World::Current();
  if (live_) {
    world.Join(*this);
    if (!started_) world.unstarted_.emplace_back(this);
    faults::Guard(this, [this] { Enabled(); });
  } else {
    world.Leave(*this);
    faults::Guard(this, [this] { Disabled(); });
  }
}

void Component::Retire() {
  // Set before CatchUp, which then sees an inactive component, stops its routines and runs
  // Disabled if it was live. A second call does nothing.
  if (std::exchange(retired_, true)) return;
  CatchUp();
  if (created_) faults::Guard(this, [this] { Destroyed(); });
  for (const auto& cleanUp : std::exchange(cleanUps_, {})) faults::Guard(this, cleanUp);
}

}  // namespace engine
