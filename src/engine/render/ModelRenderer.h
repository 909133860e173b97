#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Poser;
struct Model;

/// Shows a model at its node. Game code may change any field at any time.
///
///     "ModelRenderer": { "model": "Models/enemies/Giant", "shadowRadius": 2.2 }
class ModelRenderer : public Renderer {
 public:
  Asset<Model> model;
  /// With none, Materials/Lit. The others are Scenery, HitFlash and RimGlow.
  Asset<Material> material;
  /// This object's own values, laid over the material's: "_RimColor", whose alpha is its strength, and "_Flash", a
  /// colour that covers the lit surface by its alpha.
  ShaderParameters parameters;
  /// Multiplies the model's colours. An alpha below 1 makes it see-through.
  Color tint = kWhite;
  /// Of the soft shadow on the ground (y 0) under the node, in the node's units; 0 for none.
  float shadowRadius = 0;
  /// In place of a model of its own: coats that renderer's, wherever and however it stands, with this material.
  Ref<ModelRenderer> coats;
  /// The clip player or animator that moves the bones. It sets this itself.
  Ref<Poser> poser;

  const Material& SurfaceMaterial() const { return material ? *material : *lit_; }
  /// Where each of the model's bones is now, in the node's space. Worked out anew for each call.
  std::vector<Mat4> PlaceBones() const;

  void Describe(Fields& fields) override;
  void Created() override;
  void Draw(DrawList& list) override;

 private:
  void DrawShadow(DrawList& list) const;

  Asset<Material> lit_;
  Asset<Material> shadow_;
};

}  // namespace engine
