/*
 * Stores placement relative to the parent and derives the world's from it. World setters convert
 * through the parent and end in the local setters, which mark the subtree as moved; LocalToWorld
 * rebuilds a marked matrix when next asked. Rotation, Scale and ToLocal climb the ancestors on
 * each call and do not use that cache.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Node.h"

namespace engine {

void Node::SetLocalPosition(Vec3 position) {
  position_ = position;
  MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  // Unit length is what lets the conjugate serve as the inverse in SetRotation and ToLocal.
  rotation_ = glm::normalize(rotation);
  MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  MarkMoved();
}

Quat Node::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 Node::Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Node::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Node::LookAt(Vec3 point) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != kZero) SetRotation(LookRotation(direction));
}

const Mat4& Node::LocalToWorld() const {
  if (moved_) {
    Mat4 local = glm::mat4_cast(rotation_);
    // Scaling the columns applies the scale before the rotation, along the node's own axes.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4(position_, 1);
    localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
    // The parent's matrix was brought up to date first, so an unmarked node has no marked
    // ancestor, as MarkMoved relies on.
    moved_ = false;
  }
  return localToWorld_;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  if (isScene_) return worldPoint;
  Vec3 point = glm::conjugate(rotation_) * ((parent_ ? parent_->ToLocal(worldPoint) : worldPoint) - position_);
  for (int axis = 0; axis < 3; ++axis) point[axis] = scale_[axis] == 0 ? 0 : point[axis] / scale_[axis];
  return point;
}

// A node that is already marked has only marked descendants, so the marking stops there.
void Node::MarkMoved() {
  if (std::exchange(moved_, true)) return;
  for (const auto& child : children_) child->MarkMoved();
}

}  // namespace engine
