#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"
#include "engine/tween/Ease.h"

namespace engine {

struct Timeline;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// A handle to a change over time, made by a function of the namespace `tween`. It plays by itself: it reads its start
/// value when it begins, eases out-quad, runs on scaled time, goes on while its target is inactive, and ends silently
/// when its target or the owner of a callback is destroyed. An empty or ended handle ignores every call.
///
///     tween::Scale(body, 0.0f, 0.1f).RealTime().OnComplete(this, &Panel::Hide);
class Tween {
 public:
  Tween() = default;
  /// `begin` reads the start value. `apply` gets the eased progress, which passes 1 in incremental loops.
  Tween(Ref<Object> target, float seconds, std::function<void()> begin, std::function<void(float)> apply);

  Tween Ease(engine::Ease ease) const;
  Tween Linear() const { return Ease(engine::Ease::Linear); }
  Tween Delay(float seconds) const;
  Tween RealTime(bool real = true) const;
  /// Plays `count` times in all, or kForever. There and back is Loops(2, Loop::Yoyo).
  Tween Loops(int count, Loop kind = Loop::Restart) const;

  /// `handler` is a member function of `owner`, or a callable. It replaces an earlier one.
  template <class Owner, class Handler>
  Tween OnComplete(Owner* owner, Handler handler) const {
    return On(Moment::Complete, owner, BindTo<>(owner, std::move(handler)));
  }
  /// At the end of each loop.
  template <class Owner, class Handler>
  Tween OnLoop(Owner* owner, Handler handler) const {
    return On(Moment::Loop, owner, BindTo<>(owner, std::move(handler)));
  }
  /// After each change of the value.
  template <class Owner, class Handler>
  Tween OnUpdate(Owner* owner, Handler handler) const {
    return On(Moment::Update, owner, BindTo<>(owner, std::move(handler)));
  }

  /// Neither finished nor killed; it may be paused.
  bool IsAlive() const;
  void Pause() const;
  void Resume() const;
  /// Stops where it is, without its completion.
  void Kill() const;
  /// Jumps to its end and completes. An endless tween is only killed.
  void Complete() const;
  /// Of all its loops, without its delay.
  float Duration() const;

 protected:
  enum class Moment { Update, Loop, Complete };
  Tween On(Moment moment, Ref<Object> owner, std::function<void()> handler) const;

  std::weak_ptr<Timeline> timeline_;

 private:
  friend class Sequence;
};

/// Tweens, pauses and calls on one timeline, which ends with its owner. A tween put into a sequence plays on the
/// sequence's clock and is killed only with it. Build it in the frame that makes it.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Ref<Object> owner);

  /// At the end of everything so far.
  Sequence Append(const Tween& tween) const;
  /// At the same time as what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;
  /// A negative interval counts as none.
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCall(std::function<void()> call) const;
  Sequence InsertCall(float at, std::function<void()> call) const;
};

namespace tween {

/// Changes any value with + and *, from what `get` answers when the tween begins.
template <class T, class Get, class Set>
Tween Value(Ref<Object> target, Get get, Set set, T to, float seconds) {
  auto from = std::make_shared<T>();
  return {std::move(target), seconds, [=] { *from = get(); },
          [=](float t) { set(t == 1 ? to : T(*from + (to - *from) * t)); }};
}

/// Changes a property of a component: `Property(light, &Light::Range, &Light::SetRange, 0.0f, 1)`.
template <class C, class Get, class Set, class T>
Tween Property(const Ref<C>& target, Get get, Set set, T to, float seconds) {
  C* object = &*target;
  return Value(
      target, [=] { return std::invoke(get, object); }, [=](const T& value) { std::invoke(set, object, value); }, to,
      seconds);
}

/// Changes a public field of a component: `Field(light, &Light::intensity, 0.0f, 0.1f)`.
template <class C, class Base, class T>
Tween Field(const Ref<C>& target, T Base::*field, std::type_identity_t<T> to, float seconds) {
  return Property(
      target, field, [=](C* object, const T& value) { object->*field = value; }, to, seconds);
}

/// Changes nothing, for the sake of its completion.
Tween Timer(Ref<Object> target, float seconds);

// Their target is the node, also when a component stands in for it.
Tween Move(AnyNode node, Vec3 to, float seconds);
Tween MoveX(AnyNode node, float to, float seconds);
Tween MoveY(AnyNode node, float to, float seconds);
Tween MoveZ(AnyNode node, float to, float seconds);
Tween LocalMove(AnyNode node, Vec3 to, float seconds);
Tween LocalMoveX(AnyNode node, float to, float seconds);
Tween LocalMoveY(AnyNode node, float to, float seconds);
Tween LocalMoveZ(AnyNode node, float to, float seconds);
Tween Scale(AnyNode node, Vec3 to, float seconds);
Tween Scale(AnyNode node, float to, float seconds);
Tween ScaleX(AnyNode node, float to, float seconds);
Tween ScaleY(AnyNode node, float to, float seconds);
Tween ScaleZ(AnyNode node, float to, float seconds);

enum class Turn {
  /// Each angle goes the short way round.
  Shortest,
  /// Each angle goes from its reading in [0, 360) to the number given, however many turns that is.
  Full,
  /// The angles are added to those at the start.
  By,
};
Tween Rotate(AnyNode node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(AnyNode node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

/// A trembling that fades out and ends where it began.
struct Shake {
  /// The largest swing along or about each axis.
  Vec3 strength{1};
  /// Swings a second.
  float vibrato = 10;
  /// By how many degrees a swing may miss the opposite of the one before.
  float randomness = 90;
};
Tween ShakePosition(AnyNode node, float seconds, Shake shake);
Tween ShakeRotation(AnyNode node, float seconds, Shake shake);

/// Kills the tweens and sequences of that target: a node for its motion, a component for its properties.
void Kill(const Ref<Object>& target);
/// Those that are alive, a sequence counting as one.
int Count();
/// Makes room for that many, so that a busy frame does not have to.
void Reserve(int tweens, int sequences);

}  // namespace tween
}  // namespace engine
