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

void Camera::Describe(Fields& fields) { BIND(fields, fieldOfView, nearPlane, farPlane, grayscale); }
void Camera::Enabled() { Stage::Current().cameras.Add(*this); }
void Camera::Disabled() { Stage::Current().cameras.Remove(*this); }

Mat4 Camera::WorldToClip() const {
  const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(node->Rotation())), -node->Position());
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), kCanvasSize.x / kCanvasSize.y, nearPlane, farPlane) * view;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec4 clip = WorldToClip() * Vec4(point, 1);
  return {(clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w) * 0.5f + 0.5f, clip.w};
}

Vec2 Camera::WorldToScreen(Vec3 point) const { return Vec2(WorldToViewport(point)) * kScreenSize; }

Vec2 Camera::WorldToCanvas(Vec3 point) const { return (Vec2(WorldToViewport(point)) - 0.5f) * kCanvasSize; }

}  // namespace engine
