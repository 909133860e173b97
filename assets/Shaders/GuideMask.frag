// The image's colour everywhere but in a rectangle with soft edges, given in canvas units.
uniform vec4 _Center;
uniform float _SliderX;  // Half its width.
uniform float _SliderY;

in vec2 place;
in vec4 color;
out vec4 pixel;

const float kSoftness = 14.0;

void main() {
  vec2 halfSize = vec2(_SliderX, _SliderY);
  float outside = length(max(abs(place - _Center.xy) - halfSize, 0.0));
  pixel = color * (min(halfSize.x, halfSize.y) > 0.0 ? smoothstep(0.0, kSoftness, outside) : 1.0);
}
