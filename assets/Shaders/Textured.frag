uniform sampler2D picture;
uniform float grayscale;

in vec2 uv;
in vec4 color;
out vec4 pixel;

void main() {
  // The bias keeps to the larger of two sizes of the picture, so that nothing is ever blown up.
  vec4 painted = texture(picture, uv, -0.5) * color;
  pixel = Veiled(vec4(Desaturate(painted.rgb, grayscale), painted.a));
}
