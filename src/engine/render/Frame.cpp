/*
 * Records what a world shows as passes of meshes and quads, without drawing. Frame::Record takes
 * the scene through the main camera first, and then each overlay paints over it through a
 * CanvasRecorder of its own. An opaque quad over the whole canvas throws away all that came before
 * it and empties the background, which also makes the next Record try without the scene. Quads go
 * to the last pass, so one must have been started before AddQuads is called.
 */
#include "engine/render/Frame.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/render/ViewRecorder.h"

namespace engine {
namespace {

/// How far models in the interface may reach in front of the canvas and behind it.
constexpr float kCanvasDepth = 4000;
/// Rounding in a layout must not make a picture repeat, or a backdrop fall short.
constexpr float kUvSlack = 0.001f;
constexpr float kCanvasSlack = 0.01f;
// Keeps the fog line's slope finite and positive where a fog ends at or before its start.
constexpr float kThinnestFog = 0.01f;

Frame::View CanvasView() {
  const Vec2 half = kCanvasSize / 2.0f;
  Frame::View view{glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, -kCanvasDepth, kCanvasDepth)};
  // Here models are seen from the front, not from above.
  view.daylight.key.from = {-0.5f, 0.55f, -0.67f};
  return view;
}

std::array<const PointLight*, Frame::kLamps> StrongestLamps(Stage& stage, const DrawList& list) {
  std::array<const PointLight*, Frame::kLamps> lamps{};
  stage.lights.ForEach([&](const PointLight& light) {
    if (light.intensity <= 0 || light.range <= 0 || !list.Sees(light.node->Position(), light.range)) return;
    const PointLight* candidate = &light;
    // The candidate takes the first empty or weaker slot, and the lamp it pushes out tries the
    // next. Intensities 1, 3 and 2 in turn give {1}, {3, 1} and {3, 2}.
    for (const PointLight*& lamp : lamps) {
      if (candidate && (!lamp || lamp->intensity < candidate->intensity)) std::swap(lamp, candidate);
    }
  });
  return lamps;
}

void RecordScene(Frame& frame, Stage& stage, const Camera& camera) {
  const Vec3 eye = camera.node->Position();
  Frame::View view{.worldToClip = camera.WorldToClip(), .eye = Vec4(eye, 1)};
  view.grayscale = std::clamp(camera.grayscale, 0.0f, 1.0f);
  view.upright = std::clamp(camera.upright, 0.0f, 1.0f);
  float maxDepth = camera.farPlane;
  if (const Ref<Atmosphere> air = Atmosphere::Find()) {
    view.daylight = *air;
    // The same grey as the shaders make.
    const Vec3 grey(glm::dot(Vec3(air->fogColor), Vec3(0.299f, 0.587f, 0.114f)));
    view.fogColor = glm::mix(Vec3(air->fogColor), grey, view.grayscale);
    // A fog from 20 to 70 gives (0.02, -0.4), which at depth 45 makes 0.5.
    view.fogLine = Vec2(1, -air->fogStart) / std::max(air->fogEnd - air->fogStart, kThinnestFog);
    // Past the end of the fog everything has the colour of the background, so nothing there needs
    // to be drawn.
    maxDepth = std::min(maxDepth, std::max(air->fogStart, air->fogEnd));
  }
  frame.background = view.fogColor;
  frame.passes.push_back({.view = view, .scene = true});

  ViewRecorder list(frame, maxDepth, 1);
  list.right = camera.node->Right();
  list.up = camera.node->Up();
  list.forward = camera.node->Forward();
  list.eye = eye;
  // The pass holds a copy of `view`, so the lamps, which the list has to sift, go straight into
  // that copy.
  frame.passes.back().view.lamps = StrongestLamps(stage, list);

  std::vector<const Node*> canvases;
  stage.overlays.ForEach([&](Overlay& overlay) {
    if (const auto* component = dynamic_cast<Component*>(&overlay)) canvases.push_back(component->node.Get());
  });
  stage.renderers.ForEach([&](Renderer& renderer) {
    // Models below an overlay's node belong to the interface, and are left out of the scene.
    const auto holds = [&](const Node* canvas) { return renderer.node->IsWithin(*canvas); };
    if (std::ranges::none_of(canvases, holds)) renderer.Draw(list);
  });
  list.Finish();
}

bool CoversCanvas(std::span<const QuadVertex> quad) {
  unsigned quadrants = 0;
  for (const QuadVertex& corner : quad) {
    const Vec2 at = corner.position;
    if (glm::any(glm::lessThan(glm::abs(at), kCanvasSize / 2.0f - kCanvasSlack))) return false;
    // Each corner must lie in a quadrant of its own; the one at the top right sets bit 1 + 2 = 3.
    quadrants |= 1u << ((at.x > 0) + 2 * (at.y > 0));
  }
  return quadrants == 0b1111;
}

bool FillsCanvas(std::span<const QuadVertex> quad) {
  return std::ranges::all_of(quad, [](const QuadVertex& corner) { return corner.color.a == 255; }) &&
         CoversCanvas(quad);
}

/// A veil for a quad of one translucent colour that covers the canvas.
std::optional<Vec4> VeilOf(std::span<const QuadVertex> quad) {
  const glm::u8vec4 color = quad.front().color;
  const auto same = [&](const QuadVertex& corner) { return corner.color == color; };
  if (color.a == 0 || color.a == 255 || !std::ranges::all_of(quad, same) || !CoversCanvas(quad)) return std::nullopt;
  const float alpha = color.a / 255.0f;
  // White with alpha 51 gives 0.2 of each colour and leaves 0.8 of what is beneath.
  return Vec4(Vec3(color) / 255.0f * alpha, 1 - alpha);
}

class CanvasRecorder final : public Painter {
 public:
  CanvasRecorder(Frame& frame, float pixelsPerUnit) : frame_(frame), pixelsPerUnit_(pixelsPerUnit) {}

  void Quads(const Brush& brush, std::span<const QuadVertex> vertices) override {
    const bool plain = !brush.texture && !brush.material && brush.blend == Blend::Alpha;
    if (plain && !clip_ && vertices.size() >= 4) {
      if (const std::optional<Vec4> veil = VeilOf(vertices.first(4))) {
        frame_.Veil(*veil);
        // What comes next lies over the veil.
        passIsOpen_ = false;
        vertices = vertices.subspan(4);
        if (vertices.empty()) return;
      }
    }
    // A blended texture may have holes, and a material's shader may do anything, so neither counts
    // as hiding what is beneath.
    const bool seeThrough = brush.blend == Blend::Add || (brush.blend == Blend::Alpha && brush.texture);
    const bool solid = !seeThrough && !brush.material;
    const bool covers = solid && !clip_ && vertices.size() >= 4 && FillsCanvas(vertices.first(4));
    if (covers) {
      frame_.Clear();
      frame_.background.reset();
    }
    // Clear has just dropped every pass, so a covering quad needs a new one even if one was open.
    if (covers || !passIsOpen_) StartPass();
    passIsOpen_ = true;
    if (covers) frame_.AddQuads({brush.texture, Blend::Opaque}, vertices.first(4));
    frame_.AddQuads(brush, vertices.subspan(covers ? 4 : 0));
  }

  void Clip(std::optional<Bounds2> bounds) override {
    // A pass keeps the clip it was started with, so a new clip needs a new pass.
    if (bounds || clip_) passIsOpen_ = false;
    clip_ = bounds;
  }

  void Models(Node& root, float alpha) override {
    if (alpha <= 0) return;
    // A pass draws its meshes before its quads, so models get one of their own, to lie over the
    // earlier quads and under the later.
    StartPass();
    passIsOpen_ = false;
    ViewRecorder list(frame_, kCanvasDepth, std::min(alpha, 1.0f));
    for (const Ref<Renderer>& renderer : root.GetAllInChildren<Renderer>()) {
      if (renderer->IsLive()) renderer->Draw(list);
    }
    list.Finish();
  }

  float PixelsPerUnit() const override { return pixelsPerUnit_; }

 private:
  void StartPass() { frame_.passes.push_back({CanvasView(), clip_}); }

  Frame& frame_;
  float pixelsPerUnit_;
  std::optional<Bounds2> clip_;
  bool passIsOpen_ = false;
};

}  // namespace

void Frame::Record(World& world, float pixelsPerUnit) {
  const World::Scope scope(world);
  Stage& stage = Stage::Current();
  const auto record = [&](const Ref<Camera>& camera) {
    Clear();
    background = Vec3(0);
    if (camera) RecordScene(*this, stage, *camera);
    stage.overlays.ForEach([&](Overlay& overlay) {
      CanvasRecorder painter(*this, pixelsPerUnit);
      overlay.Paint(painter);
    });
  };
  // What hid the scene in the last frame most likely still does, and then the scene need not even be looked at.
  if (!background) record(nullptr);
  // If the first try left a background, nothing hid the scene, and all is recorded again with it;
  // an overlay may thus paint twice in one call.
  if (background) record(Camera::Main());
}

void Frame::Clear() {
  passes.clear();
  quadVertices.clear();
  skinned.clear();
}

void Frame::Veil(Vec4 veil) {
  // Two veils that leave 0.8 and 0.5 of what is beneath leave 0.4 together.
  const auto under = [&](Vec4 earlier) { return Vec4(Vec3(earlier) * veil.a + Vec3(veil), earlier.a * veil.a); };
  for (Pass& pass : passes) pass.view.veil = under(pass.view.veil);
  if (background) background = Vec3(under(Vec4(*background, 1)));
}

void Frame::AddQuads(const Brush& brush, std::span<const QuadVertex> vertices) {
  const int first = static_cast<int>(quadVertices.size());
  bool repeats = false;
  for (; vertices.size() >= 4; vertices = vertices.subspan(4)) {
    const auto quad = vertices.first<4>();
    if (std::ranges::all_of(quad, [](const QuadVertex& corner) { return corner.color.a == 0; })) continue;
    for (const QuadVertex& corner : quad) {
      // A uv of 1.0005 is taken for rounding, but 1.002 makes all quads of this call repeat.
      repeats = repeats || glm::any(glm::greaterThan(glm::abs(corner.uv - 0.5f), Vec2(0.5f + kUvSlack)));
    }
    quadVertices.insert(quadVertices.end(), quad.begin(), quad.end());
  }
  const int count = static_cast<int>(quadVertices.size()) - first;
  if (count == 0) return;

  const Material* material = brush.material;
  Batch batch{material && material->texture ? material->texture.get() : brush.texture,
              material,
              brush.parameters ? *brush.parameters : ShaderParameters(),
              material ? material->blend : brush.blend,
              repeats,
              first,
              count};
  const auto brushOf = [](const Batch& it) {
    return std::tie(it.texture, it.material, it.parameters, it.blend, it.repeats);
  };
  std::vector<Batch>& batches = passes.back().batches;
  // Only the last batch can grow: adding to an earlier one would change the drawing order, and its
  // vertices would not adjoin these.
  if (!batches.empty() && brushOf(batches.back()) == brushOf(batch)) {
    batches.back().vertexCount += count;
  } else {
    batches.push_back(std::move(batch));
  }
}

}  // namespace engine
