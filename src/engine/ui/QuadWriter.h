#pragma once

#include <array>

#include "engine/ui/Sheets.h"

namespace engine {

/// Hands a painter quads that are given in a node's own space.
class QuadWriter {
 public:
  QuadWriter(Painter& painter, const Mat4& pose) : painter_(painter), pose_(pose) {}

  /// Every fourth corner completes a quad.
  void Corner(const Brush& brush, Vec2 point, Vec2 uv, Color color) {
    const Vec4 place = pose_[0] * point.x + pose_[1] * point.y + pose_[3];
    corners_[count_++] = {{place.x, place.y, 0}, uv, glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f)};
    if (count_ < corners_.size()) return;
    painter_.Quads(brush, corners_);
    count_ = 0;
  }

  void Upright(const Brush& brush, const Bounds2& area, const Bounds2& uv, Color color) {
    Corner(brush, area.min, uv.min, color);
    Corner(brush, {area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color);
    Corner(brush, area.max, uv.max, color);
    Corner(brush, {area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color);
  }

 private:
  Painter& painter_;
  Mat4 pose_;
  std::array<QuadVertex, 4> corners_;
  std::size_t count_ = 0;
};

}  // namespace engine
