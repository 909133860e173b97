/*
 * Hides the system's pointer in every Update and places a child picture at its position in Paint,
 * until Disabled shows the pointer again.
 */
#include "core/framework/ChangeMouseCursor.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "platform/Device.h"

namespace game {

REGISTER_COMPONENT(ChangeMouseCursor);

namespace {

constexpr float kSidePixels = 10;

}  // namespace

void ChangeMouseCursor::Describe(Fields& fields) { BIND(fields, mouseTexture); }

void ChangeMouseCursor::Created() {
  _picture = Node::Create("Picture", node)->Add<Rect>();
  _picture->node->Add<Image>()->sprite = mouseTexture;
}

void ChangeMouseCursor::Update() { Service<platform::Device>().ShowPointer(false); }

void ChangeMouseCursor::Paint(Painter& painter, float /*alpha*/) {
  // Keeps the picture at ten window pixels at any scale: at 2 pixels a unit, the side is 5 units.
  const float side = kSidePixels / painter.PixelsPerUnit();
  const Vec2 topLeft = ScreenToCanvas(Pointer::Current().Position());
  _picture->SetSize(Vec2(side));
  // The position is the picture's centre, so half a side right and down puts its top left corner
  // on the pointer.
  _picture->node->SetPosition({topLeft.x + side / 2, topLeft.y - side / 2, 0});
}

void ChangeMouseCursor::Disabled() { Service<platform::Device>().ShowPointer(true); }

}  // namespace game
