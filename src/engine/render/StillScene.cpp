/*
 * Tells whether a scene would look the same as in the last frame, and holds a copy of its pixels
 * to show instead. Compare writes all that the look depends on into a run of bytes and checks it
 * against the run of the frame before. When they match and no picture is kept, Prepare makes the
 * texture and Keep copies the framebuffer into it; BindQuad then sets it up for drawing. Compare
 * has to run for each frame, since it alone drops a picture that no longer fits.
 */
#include "engine/render/StillScene.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <type_traits>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Everything that the picture of a scene depends on, byte by byte: two scenes with the same bytes look the same.
class Signature {
 public:
  /// Adds to the end of `bytes`.
  explicit Signature(std::vector<std::byte>& bytes) : bytes_(bytes) {}

  // Takes plain values by their bytes, and a pointer by its address alone. The constraint keeps
  // out types that own memory, whose bytes would not show a change in what they hold; those need
  // an overload of their own.
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void Add(const T& value) { AddBytes(&value, sizeof(T)); }
  template <class T>
  void AddAll(std::span<const T> values) {
    // The count goes first, so that neighbouring lists cannot run together: "ab" and "c" would
    // otherwise give the same bytes as "a" and "bc".
    Add(values.size());
    AddBytes(values.data(), values.size_bytes());
  }
  void Add(const std::string& text) { AddAll(std::span(text)); }
  void Add(const ShaderParameters& parameters) {
    Add(parameters.size());
    for (const auto& [name, value] : parameters) {
      Add(name);
      Add(value);
    }
  }
  void Add(const Material* material) {
    // The address alone is not enough, because a material's values can change in place. A null one
    // ends here, its zero address telling it apart.
    AddPointer(material);
    if (!material) return;
    Add(material->shader);
    Add(material->blend);
    AddPointer(material->texture.get());
    Add(material->parameters);
  }
  void Add(const DirectionalLight& light) {
    Add(light.from);
    Add(light.color);
    Add(light.intensity);
  }
  void Add(const Frame::View& view) {
    Add(view.worldToClip);
    Add(view.eye);
    const Daylight& day = view.daylight;
    Add(day.key);
    Add(day.fill);
    Add(day.skyLight);
    Add(day.groundLight);
    Add(day.rimLight);
    for (const PointLight* lamp : view.lamps) {
      // An empty place among the lamps still adds its null address, so a lamp that moves to
      // another place counts as a change.
      AddPointer(lamp);
      if (!lamp) continue;
      Add(lamp->node->Position());
      Add(lamp->color);
      Add(lamp->intensity);
      Add(lamp->range);
    }
    Add(view.fogColor);
    Add(view.fogLine);
    Add(view.grayscale);
  }

 private:
  void AddPointer(const void* pointer) { Add(reinterpret_cast<std::uintptr_t>(pointer)); }
  void AddBytes(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::byte*>(data);
    bytes_.insert(bytes_.end(), bytes, bytes + size);
  }

  std::vector<std::byte>& bytes_;
};

// Not the frame's background, which is the fog's colour under the veil.
void Sign(Signature& sign, const Frame& frame, const Frame::Pass& scene) {
  sign.Add(scene.view);

  std::size_t skinned = 0;
  sign.Add(scene.meshes.size());
  for (const Frame::MeshDraw& draw : scene.meshes) {
    sign.Add(draw.model);
    sign.Add(draw.mesh);
    // The mesh's own vertices too: another model may have been loaded where a freed one lay.
    sign.Add(draw.mesh->vertices.data());
    sign.Add(draw.firstIndex);
    sign.Add(draw.indexCount);
    sign.Add(draw.firstSkinned);
    sign.Add(draw.localToWorld);
    sign.Add(draw.material);
    sign.Add(*draw.parameters);
    sign.Add(draw.tint);
    sign.Add(draw.blend);
    // Finds how far into the frame's skinned vertices this scene reaches: a mesh of 50 vertices
    // that starts at 100 makes it at least 150. What lies beyond belongs to other passes, and may
    // change without spoiling the picture.
    if (draw.mesh->IsSkinned()) skinned = std::max(skinned, draw.firstSkinned + draw.mesh->vertices.size());
  }
  sign.AddAll(std::span(frame.skinned).first(skinned));

  sign.Add(scene.batches.size());
  for (const Frame::Batch& batch : scene.batches) {
    sign.Add(batch.texture);
    sign.Add(batch.material);
    sign.Add(batch.parameters);
    sign.Add(batch.blend);
    sign.Add(batch.repeats);
    // The corners themselves are added but not where they start, as their place in the shared
    // buffer does not affect the look.
    sign.AddAll(std::span(frame.quadVertices).subspan(batch.firstVertex, batch.vertexCount));
  }
}

}  // namespace

bool StillScene::Compare(const Frame& frame, PixelRect area, int width, int height) {
  now_.clear();
  if (!frame.passes.empty() && frame.passes.front().scene) {
    Signature sign(now_);
    sign.Add(area);
    sign.Add(width);
    sign.Add(height);
    Sign(sign, frame, frame.passes.front());
  }
  // Without a scene the bytes are empty, and two such frames in a row must not pass for a match.
  // For scenes A, A, B, B the answers are no, yes, no, yes.
  const bool same = copies_ && !now_.empty() && now_ == last_;
  // Swapping instead of copying lets both buffers keep their memory from frame to frame.
  std::swap(now_, last_);
  // This can only drop the picture; Keep is what sets the flag.
  kept_ = kept_ && same;
  return same;
}

bool StillScene::Prepare(int width, int height) {
  if (width == width_ && height == height_) return copies_;
  // Storage from glTexStorage2D cannot change its size, so a new size needs a new texture, which
  // must then be attached to the framebuffer again.
  picture_ = GlTexture();
  glBindTexture(GL_TEXTURE_2D, picture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, ColorFormat(), width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
  width_ = width;
  height_ = height;
  // One pixel tells whether the rest can be copied, as a 10-bit or 16-bit framebuffer cannot.
  glDisable(GL_SCISSOR_TEST);
  while (glGetError() != GL_NO_ERROR) continue;
  // Older errors were cleared just above, so an error now can only come from this copy.
  glBlitFramebuffer(0, 0, 1, 1, 0, 0, 1, 1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  copies_ = glGetError() == GL_NO_ERROR;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  return copies_;
}

void StillScene::Keep(PixelRect area) {
  // Only the draw side is bound, so the copy reads from the framebuffer that is bound for reading.
  // The picture is as large as that one, and the area keeps its coordinates.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  glDisable(GL_SCISSOR_TEST);
  // A resolving copy keeps to the same rectangle.
  const int right = area.x + area.width;
  const int top = area.y + area.height;
  glBlitFramebuffer(area.x, area.y, right, top, area.x, area.y, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  kept_ = true;
}

void StillScene::BindQuad(PixelRect area, int width, int height) const {
  // A sampler object left on the unit would override the texture's own nearest filter.
  glBindSampler(0, 0);
  glBindTexture(GL_TEXTURE_2D, picture_);
  // With an area 720 wide that starts at 140 in a framebuffer 1000 wide, u runs from 0.14 to 0.86.
  // Row 0 of the copy is the bottom one, so v grows upwards here.
  const Vec2 low = Vec2(area.x, area.y) / Vec2(width, height);
  const Vec2 high = Vec2(area.x + area.width, area.y + area.height) / Vec2(width, height);
  const glm::u8vec4 white(255);
  const std::array<QuadVertex, 4> corners{{{{-1, -1, 0}, low, white},
                                           {{1, -1, 0}, {high.x, low.y}, white},
                                           {{1, 1, 0}, high, white},
                                           {{-1, 1, 0}, {low.x, high.y}, white}}};
  glBindBuffer(GL_ARRAY_BUFFER, quad_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STREAM_DRAW);
}

}  // namespace engine
