/*
 * Places world points on the viewport, the screen and the canvas, and keeps enabled cameras on the
 * stage's list, from which Main takes the first. All three conversions go through WorldToViewport,
 * so that `upright` is applied in one place.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Stage.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
  Ref<Camera> first;
  Stage::Current().cameras.ForEach([&](Camera& camera) {
    if (!first) first = camera;
  });
  return first;
}

void Camera::Describe(Fields& fields) { BIND(fields, fieldOfView, nearPlane, farPlane, grayscale, upright); }
void Camera::Enabled() { Stage::Current().cameras.Add(*this); }
void Camera::Disabled() { Stage::Current().cameras.Remove(*this); }

Mat4 Camera::WorldToClip() const {
  const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(node->Rotation())), -node->Position());
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), kCanvasSize.x / kCanvasSize.y, nearPlane, farPlane) * view;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Mat4 toClip = WorldToClip();
  Vec4 clip = toClip * Vec4(point, 1);
  // As the shaders do it. Only a camera above what it sees draws it upright.
  if (upright != 0 && point.y > 0 && clip.w > 0) {
    const Vec4 ground = toClip * Vec4(point.x, 0, point.z, 1);
    // With clip.w 10 and the ground's x 8 and w 20, a full `upright` makes x 4, and 4 / 10 is the
    // foot's own 8 / 20.
    clip.x = glm::mix(clip.x, ground.x * clip.w / std::max(ground.w, clip.w), upright);
  }
  // A point in the camera's own plane has no place on the screen, and gets the middle.
  return {(clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w) * 0.5f + 0.5f, clip.w};
}

Vec2 Camera::WorldToScreen(Vec3 point) const { return Vec2(WorldToViewport(point)) * kScreenSize; }

Vec2 Camera::WorldToCanvas(Vec3 point) const { return (Vec2(WorldToViewport(point)) - 0.5f) * kCanvasSize; }

}  // namespace engine
