// The vertex shader of every fragment shader that has none of its own.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 paint;

uniform mat4 worldToClip;
uniform float upright;  // Camera::upright: what stands on the ground is drawn as far across as its foot.
uniform vec2 fogLine;
uniform float cover;  // 0 adds to what is behind instead of covering it.

out vec2 uv;
out vec4 color;
out vec2 place;

// It narrows a quad as much as it lifts it, so only those near the ground take part: the flashes and sparks about a
// fighter, who is upright too. Snow that falls past the camera keeps its shape.
vec4 Upright(vec4 clip, vec3 at) {
  float amount = upright * (1.0 - smoothstep(3.0, 6.0, at.y));
  if (amount == 0.0 || at.y <= 0.0 || clip.w <= 0.0) return clip;
  vec4 ground = worldToClip * vec4(at.x, 0.0, at.z, 1.0);
  return vec4(mix(clip.x, ground.x * clip.w / max(ground.w, clip.w), amount), clip.yzw);
}

void main() {
  gl_Position = Upright(worldToClip * vec4(position, 1.0), position);
  uv = corner;
  place = position.xy;
  // What lies behind is fogged already, so fading into it does as well as fogging.
  color = vec4(paint.rgb, cover) * paint.a * (1.0 - clamp(fogLine.x * gl_Position.w + fogLine.y, 0.0, 1.0));
}
