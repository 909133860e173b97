#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"

namespace engine {

class ModelRenderer;
struct Model;

/// The base of what moves a model's bones. Its time passes in every frame, drawn or not.
class Poser : public Component {
 public:
  /// Whose bones it moves. Left out, the first renderer on this node or under it.
  Ref<ModelRenderer> renderer;
  /// Runs on real time, through slow motion and pauses.
  bool realTime = false;

  virtual void Advance(float seconds) = 0;
  /// Turns the model's rest pose into the pose of this moment.
  virtual void Apply(Pose& pose) = 0;

  void Describe(Fields& fields) override;
  void Enabled() override;
  void Disabled() override;

 protected:
  /// The renderer's model, which may be swapped for another with the same clips. Null if there is none.
  const Asset<Model>& PosedModel() const;
  /// Null if the model has none of that name.
  const AnimationClip* FindClip(std::string_view name) const;

 private:
  Ref<ModelRenderer> FindRenderer() const;
};

/// Keeps its node on a bone of a model, as a gun is kept in a hand. The node must be a child of the renderer's node.
///
///     "BoneAttachment": { "bone": "Gun" }
class BoneAttachment : public Component {
 public:
  std::string bone;

  /// Moves the node to where the bone is now.
  void Follow();

  void Describe(Fields& fields) override;
  void Loaded() override;
  void Enabled() override;
  void Disabled() override;

 private:
  Ref<ModelRenderer> Carrier() const;
};

}  // namespace engine
