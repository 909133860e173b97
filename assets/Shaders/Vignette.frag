// The image's colour over the whole canvas, thin in the middle and deep toward the edges.
in vec2 place;
in vec4 color;
out vec4 pixel;

const vec2 kHalfCanvas = vec2(360.0, 640.0);
const float kInTheMiddle = 0.2;
const float kInTheCorners = 2.6;

void main() {
  vec2 squared = place * place / (kHalfCanvas * kHalfCanvas);
  vec2 inside = 1.0 - squared * squared;
  pixel = Veiled(color * mix(kInTheCorners, kInTheMiddle, inside.x * inside.y));
}
