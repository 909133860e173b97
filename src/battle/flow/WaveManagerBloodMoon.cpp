// The red fog under which an elite is fought.
#include "battle/flow/WaveManager.h"
#include "core/framework/ResourceMananger.h"
#include "core/manager/Manager_Medium.h"
#include "engine/render/Lights.h"

namespace game {
namespace {

const Color kRedFog{1, 0.35f, 0.15f, 1};
constexpr float kFogSeconds = 1;
constexpr float kPalingSeconds = 0.5f;

}  // namespace

void WaveManager::ToMad() {
  const Ref<Atmosphere> atmosphere = Atmosphere::Main();
  IsMad = true;
  // Read before the tween starts, because ToNormal fades back to it. A second call under the red
  // fog would store a reddened colour, so the two methods have to alternate.
  _defaultFog = atmosphere->fogColor;
  tween::Field(atmosphere, &Atmosphere::fogColor, kRedFog, kFogSeconds);
  tween::Field(atmosphere, &Atmosphere::fogStart, Config().BloodFogStartDis, kFogSeconds);

  // Cloned for the first blood moon only; later ones switch the same node on again.
  if (!_bloodMoonEff) _bloodMoonEff = ResourceMananger::Instance()->GetEffect("BloodMoon")->Clone(kZero, kNoRotation);
  _bloodMoonEff->SetActive(true);
  // The moon's light comes up with the fog.
  const Ref<PointLight> moonlight = _bloodMoonEff->GetInChildren<PointLight>();
  // An earlier rise has left the light at full, so it starts from zero each time.
  moonlight->intensity = 0;
  tween::Field(moonlight, &PointLight::intensity, 1.0f, kFogSeconds);
}

void WaveManager::ToNormal() {
  const Ref<Atmosphere> atmosphere = Atmosphere::Main();
  IsMad = false;
  tween::Field(atmosphere, &Atmosphere::fogColor, _defaultFog, kPalingSeconds);
  tween::Field(atmosphere, &Atmosphere::fogStart, Config().FogStartDis, kFogSeconds);

  // There is no effect to hide until ToMad has run once.
  if (_bloodMoonEff) _bloodMoonEff->SetActive(false);
}

}  // namespace game
