// The vertex shader of every fragment shader that has none of its own.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 paint;

uniform mat4 worldToClip;
uniform vec2 fogLine;
uniform float cover;  // 0 adds to what is behind instead of covering it.

out vec2 uv;
out vec4 color;
out vec2 place;

void main() {
  gl_Position = worldToClip * vec4(position, 1.0);
  uv = corner;
  place = position.xy;
  // What lies behind is fogged already, so fading into it does as well as fogging.
  color = vec4(paint.rgb, cover) * paint.a * (1.0 - clamp(fogLine.x * gl_Position.w + fogLine.y, 0.0, 1.0));
}
