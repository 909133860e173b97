#include "engine/effects/Ribbons.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer);
REGISTER_COMPONENT(TrailRenderer);

namespace {

constexpr float kFlickersPerSecond = 20;
/// The distance between lightning's kinks, for each unit of jitter.
constexpr float kKinkSpacing = 2.2f;
/// The cosine of the slightest bend that counts as a corner.
constexpr float kStraight = 0.99f;
constexpr float kForkThickness = 0.6f;
constexpr int kForkKinks = 3;
/// Keeps a stray far-off point from making millions of quads.
constexpr int kMostPieces = 256;

/// The path's ends and corners. A trail has a point for every frame, which would hold lightning straight.
std::vector<Vec3> Corners(const std::vector<Vec3>& path) {
  std::vector<Vec3> corners{path.front()};
  for (std::size_t i = 1; i + 1 < path.size(); ++i) {
    const float straightness = glm::dot(Normalized(path[i] - corners.back()), Normalized(path[i + 1] - path[i]));
    if (straightness < kStraight) corners.push_back(path[i]);
  }
  corners.push_back(path.back());
  return corners;
}

/// The path with kinks between its points.
std::vector<Vec3> Kinked(const std::vector<Vec3>& path, float jitter, const DrawList& list, Random& random) {
  std::vector<Vec3> kinked{path.front()};
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vec3 leg = path[i] - path[i - 1];
    const int pieces = std::clamp(CeilToInt(glm::length(leg) / (jitter * kKinkSpacing)), 1, kMostPieces);
    for (int piece = 1; piece < pieces; ++piece) {
      const float share = static_cast<float>(piece) / static_cast<float>(pieces);
      const float side = piece % 2 == 0 ? 1 : -1;
      kinked.push_back(path[i - 1] + leg * share + Across(list, leg) * (side * jitter * random.Value()));
    }
    kinked.push_back(path[i]);
  }
  return kinked;
}

/// A short branch that leaves a bolt at `from`, roughly the way of `leg`.
std::vector<Vec3> Fork(Vec3 from, Vec3 leg, float jitter, const DrawList& list, Random& random) {
  const float side = random.Value() < 0.5f ? -1 : 1;
  const Vec3 step = (Normalized(leg) + Across(list, leg) * side) * jitter;
  std::vector<Vec3> fork{from};
  for (int i = 0; i < kForkKinks; ++i) {
    fork.push_back(fork.back() + step + Across(list, step) * random.Range(-jitter, jitter));
  }
  return fork;
}

/// A cut across a band.
struct Rib {
  Vec3 centre;
  /// From the centre to the picture's top edge.
  Vec3 side;
  Color color;
  /// How many repeats of the picture lie before it.
  float repeats;
};

Rib Between(const Rib& a, const Rib& b, float repeats) {
  const float share = (repeats - a.repeats) / (b.repeats - a.repeats);
  return {glm::mix(a.centre, b.centre, share), glm::mix(a.side, b.side, share), glm::mix(a.color, b.color, share),
          repeats};
}

/// A picture on the sheet cannot wrap, so the stretch between two ribs is cut wherever it starts over.
void AppendStretch(std::vector<QuadVertex>& vertices, const Rib& a, const Rib& b, Bounds2 uv) {
  Rib from = a;
  for (int piece = 0; from.repeats < b.repeats && piece < kMostPieces; ++piece) {
    const float whole = std::floor(from.repeats);
    const Rib to = Between(a, b, std::min(whole + 1, b.repeats));
    const auto corner = [&](const Rib& rib, bool top) {
      const Vec2 at(glm::mix(uv.min.x, uv.max.x, rib.repeats - whole), top ? uv.min.y : uv.max.y);
      vertices.push_back({top ? rib.centre + rib.side : rib.centre - rib.side, at, Packed(rib.color)});
    };
    corner(from, false);
    corner(from, true);
    corner(to, true);
    corner(to, false);
    from = to;
  }
}

}  // namespace

void Ribbon::Describe(Fields& fields) {
  look_.Describe(fields);
  BIND(fields, startWidth, endWidth, startColor, endColor, textureOffset);
  fields.Add("glow", glow_);
  fields.Add("repeat", repeat_);
  fields.Add("jitter", jitter_);
  fields.Add("forking", forking_);
}

void Ribbon::DrawAlong(DrawList& list, std::vector<Vec3> path) const {
  const auto coincide = [](Vec3 a, Vec3 b) { return Normalized(a - b) == kZero; };
  path.erase(std::unique(path.begin(), path.end(), coincide), path.end());
  if (path.size() < 2) return;

  std::vector<QuadVertex> vertices;
  if (jitter_ > 0) {
    // Seeded by the moment and the place, since drawing must not use up any of the world's chance.
    Random random(static_cast<std::uint64_t>(Time::Now() * kFlickersPerSecond) + std::hash<float>()(path.back().x));
    path = Kinked(Corners(path), jitter_, list, random);
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
      if (random.Value() >= forking_) continue;
      AppendBand(vertices, list, Fork(path[i], path[i - 1] - path[i], jitter_, list, random), kForkThickness, true);
    }
  }
  AppendBand(vertices, list, path, 1, false);
  look_.Submit(list, vertices);
}

void Ribbon::AppendBand(std::vector<QuadVertex>& vertices, const DrawList& list, const std::vector<Vec3>& path,
                        float thickness, bool tapers) const {
  std::vector<float> distances{0};
  for (std::size_t i = 1; i < path.size(); ++i) {
    distances.push_back(distances.back() + glm::distance(path[i - 1], path[i]));
  }
  const auto ribAt = [&](std::size_t i) {
    const Vec3 before = Normalized(path[i] - path[i > 0 ? i - 1 : i]);
    const Vec3 after = Normalized(path[std::min(i + 1, path.size() - 1)] - path[i]);
    const float share = distances[i] / distances.back();
    const float width = glm::mix(startWidth, tapers ? 0 : endWidth, share) * thickness * glow_;
    return Rib{path[i], Across(list, before + after) * (width / 2), glm::mix(startColor, endColor, share),
               repeat_ > 0 ? distances[i] / repeat_ + glm::fract(textureOffset.x) : share};
  };
  const Cel& sprite = look_.sprite;
  const Bounds2 uv = sprite.Frame(FloorToInt(textureOffset.y * static_cast<float>(sprite.FrameCount())));
  for (std::size_t i = 1; i < path.size(); ++i) AppendStretch(vertices, ribAt(i - 1), ribAt(i), uv);
}

void LineRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  BIND(fields, points, worldSpace);
}

void LineRenderer::Draw(DrawList& list) {
  std::vector<Vec3> path = points;
  if (!worldSpace) {
    for (Vec3& point : path) point = node->ToWorld(point);
  }
  DrawAlong(list, std::move(path));
}

void TrailRenderer::Describe(Fields& fields) {
  Ribbon::Describe(fields);
  BIND(fields, time);
}

void TrailRenderer::Clear() {
  marks_.clear();
  if (IsLive()) marks_.push_front({node->Position(), clock_});
}

void TrailRenderer::LateUpdate() {
  if (Time::Delta() <= 0) return;
  clock_ += Time::Delta();
  marks_.push_front({node->Position(), clock_});
  while (marks_.size() > 1 && marks_[marks_.size() - 2].time <= clock_ - time) marks_.pop_back();
}

void TrailRenderer::Disabled() {
  Ribbon::Disabled();
  marks_.clear();
}

void TrailRenderer::Draw(DrawList& list) {
  std::vector<Vec3> path;
  const double oldest = clock_ - time;
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    const Mark& mark = marks_[i];
    if (mark.time >= oldest) {
      path.push_back(mark.position);
    } else if (i > 0) {
      const Mark& newer = marks_[i - 1];
      const auto share = static_cast<float>((newer.time - oldest) / (newer.time - mark.time));
      path.push_back(glm::mix(newer.position, mark.position, share));
      break;
    }
  }
  DrawAlong(list, std::move(path));
}

}  // namespace engine
