// All lighting is done here: the models are finely enough cut, and pixels are what a software rasteriser pays for.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 albedo;  // Its alpha is 0 for what glows.

uniform mat4 localToWorld;
uniform mat4 worldToClip;
uniform float upright;  // Camera::upright: what stands on the ground is drawn as far across as its foot.
uniform vec4 eye;      // A point, or with w 0 a direction.
uniform vec2 fogLine;  // The fog at a depth is x * depth + y.
uniform float grayscale;
uniform vec4 tint;

// In linear light.
uniform vec3 keyDirection, keyLight, fillDirection, fillLight, skyLight, groundLight, rimLight;
uniform vec4 lampPlace0, lampPlace1;  // w is 1 over the square of the range.
uniform vec3 lampLight0, lampLight1;

uniform vec4 _RimColor;
uniform vec4 _Flash;
uniform float _Saturation;  // These two are added to the normal amount.
uniform float _Brightness;
uniform float _Coat;  // Above 0: only the rim shows, on a shell that much larger than the model.
uniform float _RimPower;  // Above 0: bends the rim, which is broad below 1 and thin above.
uniform float _Gloss;     // The gleam where a surface faces the key light.
uniform float _Gloom;     // How far a lamp that takes light away darkens it, from 0 to 1.
uniform vec2 _Lean;       // Tips the model toward its +z: the angle's sine, and the height it turns about.
uniform float _Perspective;  // 1 leaves it out of `upright`: scenery, whose faces that no camera sees are gone.

// Taken inside the triangle: outside a sliver they run wild, and its edge sparkles.
centroid out vec4 color;
centroid out float fog;

vec3 Lamp(vec4 place, vec3 light, vec3 at, vec3 n) {
  vec3 to = place.xyz - at;
  float squared = dot(to, to) + 0.01;
  float reach = max(1.0 - squared * place.w, 0.0);
  // Wrapped well around, so that a lamp at ground level still lights the ground.
  return light * (reach * reach * clamp(0.55 + 1.5 * dot(n, to) * inversesqrt(squared), 0.0, 1.0));
}

vec3 Lean(vec3 v) { return vec3(v.x, sqrt(1.0 - _Lean.x * _Lean.x) * v.yz + _Lean.x * vec2(-v.z, v.y)); }

vec4 Upright(vec4 clip, vec3 at) {
  float amount = upright * (1.0 - _Perspective);
  if (amount == 0.0 || at.y <= 0.0 || clip.w <= 0.0) return clip;
  vec4 ground = worldToClip * vec4(at.x, 0.0, at.z, 1.0);
  return vec4(mix(clip.x, ground.x * clip.w / max(ground.w, clip.w), amount), clip.yzw);
}

void main() {
  vec3 n = normalize(mat3(localToWorld) * Lean(normal));
  vec3 hinge = vec3(0.0, _Lean.y, 0.0);
  vec3 at = (localToWorld * vec4(hinge + Lean(position - hinge), 1.0)).xyz + n * _Coat;
  gl_Position = Upright(worldToClip * vec4(at, 1.0), at);
  fog = fogLine.x * gl_Position.w + fogLine.y;

  float sunny = max(dot(n, keyDirection), 0.0);
  vec3 lamps = Lamp(lampPlace0, lampLight0, at, n) + Lamp(lampPlace1, lampLight1, at, n);
  vec3 light = mix(groundLight, skyLight, 0.5 + 0.5 * n.y) + keyLight * sunny +
               fillLight * max(dot(n, fillDirection), 0.0) + max(lamps, lamps * _Gloom);
  float edge = 1.0 - clamp(dot(n, normalize(eye.xyz - at * eye.w)), 0.0, 1.0);
  if (_RimPower > 0.0) edge = pow(edge + 0.001, _RimPower);
  // The square root takes linear light to the screen's scale.
  vec3 lit = Desaturate(albedo.rgb, -_Saturation) * mix(vec3(1.0), sqrt(max(light, 0.0)) * (1.0 + _Brightness), albedo.a);
  float rim = edge * edge * edge * _RimColor.a * clamp(0.6 + n.y, 0.15, 1.0);
  lit += _RimColor.rgb * rimLight * (0.45 + lit) * rim;
  float gleam = max(6.0 * sunny - 5.0, 0.0);
  lit += keyLight * (gleam * gleam * _Gloss * albedo.a);
  vec4 surface = vec4(mix(lit * tint.rgb, _Flash.rgb, _Flash.a), tint.a);
  if (_Coat > 0.0)
    surface = vec4(_RimColor.rgb + 0.25 * edge, tint.a * _RimColor.a * (0.12 + 0.85 * smoothstep(0.42, 0.85, edge)));
  color = vec4(Desaturate(min(surface.rgb, 1.0), grayscale), surface.a);
}
