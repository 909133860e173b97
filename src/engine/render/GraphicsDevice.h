#pragma once

#include <map>

#include "engine/render/Frame.h"
#include "engine/render/Program.h"
#include "engine/render/StillScene.h"
#include "engine/render/TextureStore.h"

namespace engine {

/// Draws recorded frames with the current OpenGL ES 3 context, and keeps the context's copies of the assets.
class GraphicsDevice {
 public:
  /// Draws into `area` of a framebuffer of that size, and blackens the rest.
  void Draw(const Frame& frame, PixelRect area, int width, int height);

 private:
  struct MeshBuffers {
    GlBuffer vertices;
    GlBuffer indices;
  };

  /// Draws with every shader in every way it is used, since drivers put off compiling until then.
  void WarmUp();
  void Clear(const Frame& frame, PixelRect area, bool letterboxed);
  /// With `still`, the scene is the same as in the last frame.
  void DrawPasses(const Frame& frame, PixelRect area, int width, int height, bool still);
  void DrawPass(const Frame::Pass& pass, const Frame::View& view);
  void DrawStillScene(const Frame::Pass& scene, PixelRect area, int width, int height);
  void Upload(const Frame& frame);
  void DrawMesh(const Frame::MeshDraw& draw, const Frame::View& view);
  void DrawBatch(const Frame::Batch& batch, const Frame::View& view);
  Program& Use(const std::string& shader, const Frame::View& view, Blend blend);
  const MeshBuffers& BuffersOf(const Asset<Model>& model, const Mesh& mesh);

  std::map<std::string, Program> programs_;
  TextureStore textures_;
  StillScene still_;
  std::map<std::weak_ptr<const Model>, std::map<const Mesh*, MeshBuffers>, std::owner_less<>> models_;
  GlBuffer skinned_;
  GlBuffer quadVertices_;
  GlBuffer quadIndices_;
  std::size_t quadCapacity_ = 0;
  /// The program in use, which has been given the current pass's view.
  const Program* current_ = nullptr;
  bool warm_ = false;
};

}  // namespace engine
