#include "core/manager/RoadScroll.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

constexpr float kTerrainHeight = 8.2f;
/// A piece jumps ahead once the other has come this far past the origin.
constexpr float kLead = 80;

}  // namespace

Routine Unend(float finalTime, float sceneLength, Ref<Node> terrain_1, Ref<Node> terrain_2) {
  Ref<Node> jumping = terrain_1 ? terrain_1 : Scenes::Current().Find("场景A");
  Ref<Node> staying = terrain_2 ? terrain_2 : Scenes::Current().Find("场景B");
  if (!jumping || !staying) co_return;
  jumping->SetPosition({0, kTerrainHeight, 0});
  staying->SetPosition({0, kTerrainHeight, -sceneLength});
  staying->SetActive(false);

  for (bool first = true; jumping && staying; first = false) {
    if (!first) jumping->SetActive(true);
    tween::Kill(jumping);
    jumping->SetPosition(staying->Position() + Vec3(0, 0, sceneLength));
    // Two lengths in one move: a pause of even a frame between two moves would open a crack in the road.
    tween::MoveZ(jumping, jumping->Position().z - 2 * sceneLength, 2 * finalTime).Linear();
    co_await Seconds(first ? kLead * finalTime / sceneLength : finalTime);
    std::swap(jumping, staying);
  }
}

}  // namespace game
