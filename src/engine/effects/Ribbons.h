#pragma once

#include <deque>
#include <vector>

#include "engine/effects/Look.h"

namespace engine {

/// A band along a path that always faces the viewer; the base of lines and trails. Its picture runs along it from left
/// to right. Widths are in world units, whatever the node's scale.
class Ribbon : public Renderer {
 public:
  float startWidth = 1;
  float endWidth = 1;
  Color startColor{kWhite};
  Color endColor{kWhite};
  /// x slides a repeating picture toward the start, 1 being one repeat. y runs through the picture's frames, 1 being
  /// all of them.
  Vec2 textureOffset{0};

  void Describe(Fields& fields) override;

 protected:
  void DrawAlong(DrawList& list, std::vector<Vec3> path) const;

 private:
  void AppendBand(std::vector<QuadVertex>& vertices, const DrawList& list, const std::vector<Vec3>& path,
                  float thickness, bool tapers) const;

  Look look_;
  /// How many times the width the picture is drawn, for one that is mostly glow around a thin core.
  float glow_ = 1;
  /// The length of one repeat of the picture. With none, it is stretched over the whole.
  float repeat_ = 0;
  /// Turns it into flickering lightning, with kinks that stray that far from the path.
  float jitter_ = 0;
  /// The chance that lightning forks at a kink.
  float forking_ = 0;
};

/// A ribbon through given points: a beam, an aim line, an arc of lightning.
class LineRenderer : public Ribbon {
 public:
  /// With fewer than two, nothing shows.
  std::vector<Vec3> points;
  /// Otherwise the points are in the node's own space.
  bool worldSpace = true;

  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;
};

/// A ribbon along the way its node has lately come, starting at the node. Deactivating the node clears it.
class TrailRenderer : public Ribbon {
 public:
  /// Forgets the way so far; the trail begins again where the node now is.
  void Clear();

  /// How many seconds of the way show, in scaled time.
  float time = 0.2f;

  void Describe(Fields& fields) override;
  void LateUpdate() override;
  void Disabled() override;
  void Draw(DrawList& list) override;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  /// The newest first. The last may be too old to show; the tail ends on the way to it.
  std::deque<Mark> marks_;
  double clock_ = 0;
};

}  // namespace engine
