// The image's colour everywhere but in a rectangle, given in canvas units, which has a glowing rim around it.
uniform vec4 _Center;
uniform float _SliderX;  // Half its width.
uniform float _SliderY;

in vec2 place;
in vec4 color;
out vec4 pixel;

const vec4 kRimColor = vec4(1.0, 0.87, 0.33, 1.0);
const float kRimMiddle = 6.0;
const float kRimHalfWidth = 2.5;
const float kGlowWidth = 16.0;
const float kGlowStrength = 0.45;

void main() {
  vec2 halfSize = vec2(_SliderX, _SliderY);
  if (min(halfSize.x, halfSize.y) <= 0.0) {
    pixel = Veiled(color);
    return;
  }
  float outside = length(max(abs(place - _Center.xy) - halfSize, 0.0));
  float offRim = abs(outside - kRimMiddle) - kRimHalfWidth;
  float rim = max(1.0 - smoothstep(-0.75, 0.75, offRim), kGlowStrength * (1.0 - smoothstep(0.0, kGlowWidth, offRim)));
  pixel = Veiled(mix(color, kRimColor, rim) * smoothstep(0.0, kRimMiddle - kRimHalfWidth, outside));
}
