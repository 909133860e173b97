// The tweens that move, scale, turn and shake a node.
#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

namespace engine::tween {
namespace {

/// One of a node's three-number properties.
struct Triple {
  // Getter and setter must belong to the same property, since the tweens write back what they
  // read, changed.
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
};

constexpr Triple kPosition{&Node::Position, &Node::SetPosition};
constexpr Triple kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Triple kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Triple kEuler{&Node::Euler, &Node::SetEuler};
constexpr Triple kLocalEuler{&Node::LocalEuler, &Node::SetLocalEuler};

Tween Whole(AnyNode node, Triple triple, Vec3 to, float seconds) {
  return Property(Ref<Node>(*node), triple.get, triple.set, to, seconds);
}

// Tweens one component of the property, with axis 0, 1 or 2 for x, y or z.
Tween OneAxis(AnyNode node, Triple triple, int axis, float to, float seconds) {
  const auto get = [=](Node* target) { return (target->*triple.get)()[axis]; };
  const auto set = [=](Node* target, float value) {
    // Reads the property anew on every call, so the other two axes keep what other tweens gave
    // them. MoveX and MoveY can therefore run together on one node.
    Vec3 all = (target->*triple.get)();
    all[axis] = value;
    (target->*triple.set)(all);
  };
  return Property(Ref<Node>(*node), get, set, to, seconds);
}

Tween Turning(AnyNode node, Triple triple, Vec3 degrees, float seconds, Turn turn) {
  struct Arc {
    Vec3 from, change;
  };
  // Shared by the two functions below: the first fills it in, the second reads it.
  const auto arc = std::make_shared<Arc>();
  // Runs when the tween begins, not when it is made, so a delayed or sequenced turn starts from
  // the angles the node has by then.
  const auto begin = [=] {
    arc->from = (*node.*triple.get)();
    arc->change = turn == Turn::By ? degrees : degrees - arc->from;
    if (turn != Turn::Shortest) return;
    // Going from 350 to 10 degrees is a change of -340, which becomes 20, the short way round.
    // Each axis is treated by itself.
    for (int axis = 0; axis < 3; ++axis) arc->change[axis] = DeltaAngle(0, arc->change[axis]);
  };
  return {*node, seconds, begin, [=](float t) { (*node.*triple.set)(arc->from + arc->change * t); }};
}

// Lays out a path of offsets around the resting place, which starts and ends at zero, and moves
// along it in straight lines. The offsets are drawn when the tween is made, so each loop repeats
// the same shake.
Tween Shaking(AnyNode node, Triple triple, float seconds, Shake shake) {
  // A vibrato of 10 over 0.5 seconds gives 5 swings. The minimum of 2 leaves at least one offset
  // between the zeros at the two ends.
  const int swings = std::max(TruncToInt(shake.vibrato * seconds), 2);
  std::vector<Vec3> offsets{kZero};
  float heading = Decoration().Range(0.0f, 360.0f);
  for (int i = 1; i < swings; ++i) {
    // About half a turn each time, so that successive offsets lie on roughly opposite sides.
    heading += 180 + Decoration().Range(-shake.randomness, shake.randomness);
    const Vec3 direction = FromEuler({0, Decoration().Range(-shake.randomness, shake.randomness), heading}) * kRight;
    // The offsets shrink evenly: with 5 swings, the four between the ends have 1, 0.8, 0.6 and 0.4
    // of the strength.
    offsets.push_back(direction * shake.strength * (1 - static_cast<float>(i - 1) / static_cast<float>(swings)));
  }
  offsets.push_back(kZero);

  // Where the node was when the shake began. Offsets are added to this and not to the current
  // value, so they don't pile up.
  const auto rest = std::make_shared<Vec3>();
  const auto apply = [=](float t) {
    const float place = t * static_cast<float>(swings);
    // At t = 0.5 with 5 swings the place is 2.5, halfway from offset 2 to offset 3. At t = 1 the
    // place is 5, and the clamp to 4 keeps swing + 1 inside the list.
    const int swing = std::clamp(static_cast<int>(place), 0, swings - 1);
    (*node.*triple.set)(*rest + glm::mix(offsets[swing], offsets[swing + 1], place - static_cast<float>(swing)));
  };
  // Linear, because the default ease would make the early swings quicker than the late ones.
  return Tween(
             *node, seconds, [=] { *rest = (*node.*triple.get)(); }, apply)
      .Linear();
}

}  // namespace

Tween Move(AnyNode node, Vec3 to, float seconds) { return Whole(node, kPosition, to, seconds); }
Tween MoveX(AnyNode node, float to, float seconds) { return OneAxis(node, kPosition, 0, to, seconds); }
Tween MoveY(AnyNode node, float to, float seconds) { return OneAxis(node, kPosition, 1, to, seconds); }
Tween MoveZ(AnyNode node, float to, float seconds) { return OneAxis(node, kPosition, 2, to, seconds); }

Tween LocalMove(AnyNode node, Vec3 to, float seconds) { return Whole(node, kLocalPosition, to, seconds); }
Tween LocalMoveX(AnyNode node, float to, float seconds) { return OneAxis(node, kLocalPosition, 0, to, seconds); }
Tween LocalMoveY(AnyNode node, float to, float seconds) { return OneAxis(node, kLocalPosition, 1, to, seconds); }
Tween LocalMoveZ(AnyNode node, float to, float seconds) { return OneAxis(node, kLocalPosition, 2, to, seconds); }

Tween Scale(AnyNode node, Vec3 to, float seconds) { return Whole(node, kScale, to, seconds); }
Tween Scale(AnyNode node, float to, float seconds) { return Scale(node, Vec3(to), seconds); }
Tween ScaleX(AnyNode node, float to, float seconds) { return OneAxis(node, kScale, 0, to, seconds); }
Tween ScaleY(AnyNode node, float to, float seconds) { return OneAxis(node, kScale, 1, to, seconds); }
Tween ScaleZ(AnyNode node, float to, float seconds) { return OneAxis(node, kScale, 2, to, seconds); }

Tween Rotate(AnyNode node, Vec3 degrees, float seconds, Turn turn) {
  return Turning(node, kEuler, degrees, seconds, turn);
}

Tween LocalRotate(AnyNode node, Vec3 degrees, float seconds, Turn turn) {
  return Turning(node, kLocalEuler, degrees, seconds, turn);
}

// Shakes the local position, so the node still follows its parent meanwhile.
Tween ShakePosition(AnyNode node, float seconds, Shake shake) { return Shaking(node, kLocalPosition, seconds, shake); }
Tween ShakeRotation(AnyNode node, float seconds, Shake shake) { return Shaking(node, kLocalEuler, seconds, shake); }

}  // namespace engine::tween
