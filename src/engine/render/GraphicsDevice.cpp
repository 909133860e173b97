/*
 * Draws a recorded Frame into a rectangle of the framebuffer with OpenGL ES. Draw uploads the
 * frame's vertices, clears what needs clearing, and goes through the passes in order; mesh
 * buffers, programs and textures are kept from one frame to the next. A scene that counts as still
 * is copied once and then shown as a picture. A view's uniforms are set only when the program
 * changes, so current_ must be emptied whenever another view begins. WarmUp has to come first, as
 * it sets the blending and depth rules that later draws count on.
 */
#include "engine/render/GraphicsDevice.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstddef>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// The most light that a lamp adds, in daylights.
constexpr float kLampLimit = 2.2f;
/// A software rasteriser starts on nothing until it is flushed, so its threads are handed the meshes in lots this big.
constexpr int kIndicesInLot = 3 * 9000;
const ShaderParameters kNoParameters;

/// The inverse of the shaders' square root.
Vec3 Linear(Color color, float intensity = 1) { return Vec3(color) * glm::abs(Vec3(color)) * intensity; }

// With a buffer bound, OpenGL reads such a pointer as a distance in bytes from the buffer's start.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& contents, GLenum usage) {
  glBindBuffer(target, buffer);
  if (!contents.empty()) glBufferData(target, contents.size() * sizeof(T), contents.data(), usage);
}

void SetView(Program& program, const Frame::View& view) {
  program.Set("worldToClip", view.worldToClip);
  program.Set("eye", view.eye);
  program.Set("fogColor", view.fogColor);
  program.Set("fogLine", Vec3(view.fogLine, 0));
  program.Set("grayscale", view.grayscale);
  program.Set("upright", view.upright);
  program.Set("veil", view.veil);

  const Daylight& day = view.daylight;
  program.Set("keyDirection", Normalized(day.key.from));
  program.Set("keyLight", Linear(day.key.color, day.key.intensity));
  program.Set("fillDirection", Normalized(day.fill.from));
  program.Set("fillLight", Linear(day.fill.color, day.fill.intensity));
  program.Set("skyLight", Linear(day.skyLight));
  program.Set("groundLight", Linear(day.groundLight));
  program.Set("rimLight", day.rimLight);

  for (int i = 0; i < Frame::kLamps; ++i) {
    const PointLight* lamp = view.lamps[i];
    // Intensity 1 gives exactly 1, 3 gives about 1.57, and no lamp gets beyond kLampLimit.
    const float strength = lamp ? kLampLimit * lamp->intensity / (kLampLimit - 1 + lamp->intensity) : 0;
    // A program keeps its uniforms, so an absent lamp has to be set to black, or the last view's
    // lamp would shine on.
    program.Set(fmt::format("lampLight{}", i), lamp ? Linear(lamp->color, strength) : kZero);
    if (!lamp) continue;
    // The range is above 0 here, as StrongestLamps passes over other lamps; a range of 10 gives
    // 0.01.
    program.Set(fmt::format("lampPlace{}", i), Vec4(lamp->node->Position(), 1 / (lamp->range * lamp->range)));
  }
}

/// For the array buffer bound, which holds QuadVertex.
void PointAtQuadVertices() {
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), Offset(offsetof(QuadVertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(QuadVertex), Offset(offsetof(QuadVertex, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(QuadVertex), Offset(offsetof(QuadVertex, color)));
}

void Scissor(const std::optional<Bounds2>& clip, PixelRect area) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const auto toPixels = [&](Vec2 point) {
    // The middle of the canvas becomes 0.5, which is pixel 360 in an area 720 wide. Points outside
    // the canvas are clamped to the area's edge.
    return glm::ivec2(glm::round(glm::clamp(point / kCanvasSize + 0.5f, 0.0f, 1.0f) * Vec2(area.width, area.height)));
  };
  const glm::ivec2 min = toPixels(clip->min);
  // Rounding both edges, not the size, lets clips side by side share an edge; a negative size
  // would be an OpenGL error.
  const glm::ivec2 size = glm::max(toPixels(clip->max) - min, 0);
  glScissor(area.x + min.x, area.y + min.y, size.x, size.y);
}

}  // namespace

void GraphicsDevice::Draw(const Frame& frame, PixelRect area, int width, int height) {
  if (!std::exchange(warm_, true)) WarmUp();
  textures_.Tend();
  // This also drops the triangle that WarmUp has just drawn, as nothing holds it any longer.
  std::erase_if(models_, [](const auto& entry) { return entry.first.expired(); });
  const bool still = still_.Compare(frame, area, width, height);
  Upload(frame);
  Clear(frame, area, area.width < width || area.height < height);
  DrawPasses(frame, area, width, height, still);
}

// Draws a tiny frame with a range of shaders, textures and blends, so that their programs are
// built now and not in the middle of play. What it leaves in the corner is cleared or covered by
// the Draw that called it.
void GraphicsDevice::WarmUp() {
  for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
  // With colours multiplied by their alpha, one function both covers and adds.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);

  auto triangle = std::make_shared<Model>();
  const Mesh& mesh = triangle->meshes.emplace_back(Mesh{{{kZero}, {kRight}, {kUp}}, {0, 1, 2}});
  const Asset<Model> model = triangle;
  const Material surface{"Model"};
  const Asset<Material> shadow = assets::Load<Material>("Materials/Shadow");
  const Asset<Material> vignette = assets::Load<Material>("Materials/Vignette");
  const Asset<Texture> picture = assets::Load<Texture>("Shaders/Blank");
  const Texture sheet(picture->Width(), picture->Height(), Texture::Format::Rgba);

  Frame frame;
  const auto addQuad = [&](const Brush& brush, float uv = 1) {
    const glm::u8vec4 white(255);
    frame.AddQuads(brush, std::array<QuadVertex, 4>{
                              {{kZero, {0, 0}, white}, {kRight, {uv, 0}, white}, {kUp, {0, uv}, white}, {kUp}}});
  };
  for (const bool inScene : {true, false}) {
    Frame::Pass& pass = frame.passes.emplace_back();
    addQuad({});
    addQuad({picture.get()});
    addQuad({picture.get()}, 2);
    addQuad(inScene ? Brush{.material = shadow.get()} : Brush{&sheet});
    if (!inScene) {
      addQuad({&sheet, Blend::Opaque});
      addQuad({.material = vignette.get()});
      continue;
    }
    for (const Blend blend : {Blend::Opaque, Blend::Alpha}) {
      pass.meshes.push_back({&model, &mesh, 0, 3, 0, Mat4(1), &surface, &kNoParameters, kWhite, blend});
    }
  }
  Upload(frame);
  DrawPasses(frame, {0, 0, 4, 4}, 4, 4, false);
  // Mesa's compiler holds several megabytes, and is rarely needed again.
  glReleaseShaderCompiler();
}

void GraphicsDevice::Upload(const Frame& frame) {
  Fill(GL_ARRAY_BUFFER, skinned_, frame.skinned, GL_STREAM_DRAW);
  Fill(GL_ARRAY_BUFFER, quadVertices_, frame.quadVertices, GL_STREAM_DRAW);

  const std::size_t quads = frame.quadVertices.size() / 4;
  if (quads <= quadCapacity_) return;
  // Rounding up to a power of two makes rebuilds rare: 5 quads make room for 8, and the buffer
  // then serves until there is a ninth.
  quadCapacity_ = std::bit_ceil(quads);
  std::vector<GLuint> indices;
  for (GLuint quad = 0; quad < quadCapacity_; ++quad) {
    for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
  }
  Fill(GL_ELEMENT_ARRAY_BUFFER, quadIndices_, indices, GL_STATIC_DRAW);
}

void GraphicsDevice::Clear(const Frame& frame, PixelRect area, bool letterboxed) {
  const bool needsDepth = std::ranges::any_of(frame.passes, [](const auto& pass) { return !pass.meshes.empty(); });
  const Vec3 all = letterboxed ? kZero : frame.background.value_or(kZero);
  // glClear heeds the scissor and the depth mask, and the last frame's passes leave the mask off.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(all.r, all.g, all.b, 1);
  // With no background and no bars, the first quad covers everything, and the colours can stay
  // uncleared.
  glClear((letterboxed || frame.background ? GL_COLOR_BUFFER_BIT : 0) | (needsDepth ? GL_DEPTH_BUFFER_BIT : 0));
  if (!letterboxed || !frame.background) return;

  // Bounds twice the canvas's size are clamped to 0 and 1, which is the area to the pixel.
  Scissor(Bounds2{-kCanvasSize, kCanvasSize}, area);
  glClearColor(frame.background->r, frame.background->g, frame.background->b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::DrawPasses(const Frame& frame, PixelRect area, int width, int height, bool still) {
  glViewport(area.x, area.y, area.width, area.height);
  // Each pass with meshes has a nearer slice of the depth buffer than the last, which saves clearing it again.
  const auto slices = std::ranges::count_if(frame.passes, [](const auto& pass) { return !pass.meshes.empty(); });
  auto slice = slices;
  for (const Frame::Pass& pass : frame.passes) {
    current_ = nullptr;
    Scissor(pass.clip, area);
    Switch(GL_DEPTH_TEST, !pass.meshes.empty());
    if (!pass.meshes.empty()) {
      --slice;
      // With two such passes, the first gets depths 0.5 to 1 and the second 0 to 0.5, so the
      // second lies in front throughout.
      glDepthRangef(static_cast<float>(slice) / slices, static_cast<float>(slice + 1) / slices);
    }
    if (pass.scene && still) {
      DrawStillScene(pass, area, width, height);
    } else {
      DrawPass(pass, pass.view);
    }
  }
}

void GraphicsDevice::DrawPass(const Frame::Pass& pass, const Frame::View& view) {
  if (!pass.meshes.empty()) {
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    int unflushed = 0;
    for (const Frame::MeshDraw& draw : pass.meshes) {
      DrawMesh(draw, view);
      unflushed += static_cast<int>(draw.indexCount);
      if (unflushed < kIndicesInLot) continue;
      glFlush();
      unflushed = 0;
    }
  }

  // Quads show both sides and write no depth: meshes can hide them, but they cover each other in
  // the order of drawing.
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindBuffer(GL_ARRAY_BUFFER, quadVertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndices_);
  PointAtQuadVertices();
  for (const Frame::Batch& batch : pass.batches) DrawBatch(batch, view);
}

void GraphicsDevice::DrawStillScene(const Frame::Pass& scene, PixelRect area, int width, int height) {
  const Vec4 none = Frame::View().veil;
  if (!still_.IsKept()) {
    // What cannot be copied is drawn as if it had changed, now and from then on.
    if (!still_.Prepare(width, height)) {
      Scissor(scene.clip, area);
      return DrawPass(scene, scene.view);
    }
    // The picture is kept without its veil, so that it can be shown under another one.
    Frame::View unveiled = scene.view;
    unveiled.veil = none;
    // Behind the scene lies its fog.
    const Vec3 sky = unveiled.fogColor;
    // The frame's own background may already be veiled, so the area is cleared again, to the plain
    // fog.
    Scissor(Bounds2{-kCanvasSize, kCanvasSize}, area);
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Scissor(scene.clip, area);
    DrawPass(scene, unveiled);
    still_.Keep(area);
    // Without a veil, what was just drawn is already right; with one, the picture is drawn over
    // it.
    if (scene.view.veil == none) return;
  }
  // What the picture shows stays at hand for when the scene moves again.
  for (const Frame::Batch& batch : scene.batches) {
    if (batch.texture) textures_.Touch(*batch.texture);
  }
  // The picture's corners are given in clip space.
  current_ = nullptr;
  // The program may still hold the scene's view; the default one adds neither fog nor grey a
  // second time.
  Use("Textured", {.veil = scene.view.veil}, Blend::Opaque);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  still_.BindQuad(area, width, height);
  PointAtQuadVertices();
  glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
}

void GraphicsDevice::DrawMesh(const Frame::MeshDraw& draw, const Frame::View& view) {
  Program& program = Use(draw.material->shader, view, draw.blend);
  program.Set("localToWorld", draw.localToWorld);
  program.Set("tint", draw.tint);
  program.SetParameters(*draw.parameters, draw.material->parameters);
  // A mirrored mesh, such as one scaled by -1 along x, has its triangles turned round, and would
  // lose its front to culling.
  glFrontFace(glm::determinant(glm::mat3(draw.localToWorld)) < 0 ? GL_CW : GL_CCW);

  const MeshBuffers& buffers = BuffersOf(*draw.model, *draw.mesh);
  glBindBuffer(GL_ARRAY_BUFFER, draw.mesh->IsSkinned() ? skinned_ : buffers.vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.indices);
  constexpr GLsizei kStride = sizeof(MeshVertex);
  // All skinned meshes share one buffer. The offset is added for the others too, so their
  // firstSkinned has to be 0.
  const std::size_t start = draw.firstSkinned * sizeof(MeshVertex);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, Offset(start + offsetof(MeshVertex, position)));
  glVertexAttribPointer(1, 4, GL_BYTE, GL_TRUE, kStride, Offset(start + offsetof(MeshVertex, normal)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, Offset(start + offsetof(MeshVertex, color)));
  glDrawElements(GL_TRIANGLES, draw.indexCount, GL_UNSIGNED_SHORT, Offset(draw.firstIndex * sizeof(std::uint16_t)));
}

void GraphicsDevice::DrawBatch(const Frame::Batch& batch, const Frame::View& view) {
  const Material* material = batch.material;
  Program& program = Use(material ? material->shader : batch.texture ? "Textured" : "Plain", view, batch.blend);
  program.SetParameters(batch.parameters, material ? material->parameters : kNoParameters);
  if (batch.texture) textures_.Bind(*batch.texture, batch.repeats);
  // A batch of 4 vertices from vertex 8 takes 6 indices from index 12, at byte 48. This holds only
  // if batches start at a multiple of 4.
  glDrawElements(GL_TRIANGLES, batch.vertexCount / 4 * 6, GL_UNSIGNED_INT,
                 Offset(batch.firstVertex / 4 * 6 * sizeof(GLuint)));
}

Program& GraphicsDevice::Use(const std::string& shader, const Frame::View& view, Blend blend) {
  Program& program = programs_.try_emplace(shader, shader).first->second;
  if (std::exchange(current_, &program) != &program) {
    program.Use();
    SetView(program, view);
  }
  Switch(GL_BLEND, blend != Blend::Opaque);
  // The blend function stays the same for both; only this uniform tells adding from covering.
  program.Set("cover", blend == Blend::Add ? 0.0f : 1.0f);
  return program;
}

const GraphicsDevice::MeshBuffers& GraphicsDevice::BuffersOf(const Asset<Model>& model, const Mesh& mesh) {
  const auto [entry, isNew] = models_[model].try_emplace(&mesh);
  if (isNew) {
    // The vertices of a skinned mesh come anew in every frame, through Upload.
    if (!mesh.IsSkinned()) Fill(GL_ARRAY_BUFFER, entry->second.vertices, mesh.vertices, GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, entry->second.indices, mesh.indices, GL_STATIC_DRAW);
  }
  return entry->second;
}

}  // namespace engine
