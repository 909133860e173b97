/*
 * Advances the enabled posers in the Animation phase and then puts attached nodes on their bones.
 * Enabling a component enters it in a roster of the world's Animations system, and disabling takes
 * it out. Posers find their model through a renderer, while attachments find it through the parent
 * node and ask that renderer for its bones.
 */
#include "engine/animation/Poser.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Faults.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Animations final : System {
  static Animations& Current() { return World::Current().Get<Animations>(); }

  void Run(Phase phase) override {
    if (phase != Phase::Animation) return;
    // Posers go first, so that the attachments follow bones at this frame's time and not the last
    // one's.
    posers.ForEach([](Poser& poser) {
      faults::Guard(&poser, [&] { poser.Advance(poser.realTime ? Time::RealDelta() : Time::Delta()); });
    });
    // Game code can read an attached node's place, so it moves whether or not the frame is drawn.
    attachments.ForEach([](BoneAttachment& attachment) { attachment.Follow(); });
  }

  Roster<Poser> posers;
  Roster<BoneAttachment> attachments;
};

}  // namespace

void Poser::Describe(Fields& fields) { BIND_OPTIONAL(fields, renderer, realTime); }

void Poser::Enabled() {
  renderer = FindRenderer();
  // A renderer holds one poser, so the one enabled last takes it over.
  if (renderer) renderer->poser = this;
  Animations::Current().posers.Add(*this);
}

void Poser::Disabled() { Animations::Current().posers.Remove(*this); }

Ref<ModelRenderer> Poser::FindRenderer() const {
  // Searches without storing the result, so that PosedModel also works before Enabled has filled
  // in the field.
  return renderer ? renderer : node->GetInChildren<ModelRenderer>(Node::Search::InactiveToo);
}

const Asset<Model>& Poser::PosedModel() const {
  // The result is a reference, so the empty one has to outlive the call.
  static const Asset<Model> kNone;
  const Ref<ModelRenderer> found = FindRenderer();
  return found ? found->model : kNone;
}

const AnimationClip* Poser::FindClip(std::string_view name) const {
  const Asset<Model>& model = PosedModel();
  return model ? model->FindClip(name) : nullptr;
}

REGISTER_COMPONENT(BoneAttachment);

void BoneAttachment::Describe(Fields& fields) { BIND(fields, bone); }

void BoneAttachment::Loaded() {
  if (!Carrier()) throw FatalError(Path() + ": its parent shows no model with the bone \"" + bone + "\"");
}

void BoneAttachment::Enabled() {
  Animations::Current().attachments.Add(*this);
  // Places the node at once, so that it is not seen in its old place until the next Animation
  // phase.
  Follow();
}

void BoneAttachment::Disabled() { Animations::Current().attachments.Remove(*this); }

Ref<ModelRenderer> BoneAttachment::Carrier() const {
  const Ref<Node> parent = node->Parent();
  const Ref<ModelRenderer> carrier = parent ? parent->Get<ModelRenderer>() : nullptr;
  // Looked up afresh on each call, so a swapped model is noticed. Null is fatal in Loaded, but
  // Follow then just leaves the node where it is.
  return carrier && carrier->model && carrier->model->skeleton.Find(bone) != Skeleton::kNoBone ? carrier : nullptr;
}

void BoneAttachment::Follow() {
  const Ref<ModelRenderer> carrier = Carrier();
  if (!carrier) return;
  const Mat4 place = carrier->PlaceBones()[carrier->model->skeleton.Find(bone)];
  node->SetLocalPosition(place[3]);
  // The first three columns are the bone's axes with its scale in them. They are brought to unit
  // length because quat_cast needs a pure rotation; the scale is not handed to the node.
  node->SetLocalRotation(glm::quat_cast(glm::mat3(Normalized(place[0]), Normalized(place[1]), Normalized(place[2]))));
}

}  // namespace engine
