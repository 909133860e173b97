in vec2 uv;
in vec4 color;
out vec4 pixel;

const float kDarkness = 0.5;

void main() {
  vec2 fromCentre = 2.0 * uv - 1.0;
  pixel = Veiled(color * (kDarkness * (1.0 - smoothstep(0.05, 1.0, dot(fromCentre, fromCentre)))));
}
