uniform float grayscale;

in vec4 color;
out vec4 pixel;

void main() { pixel = Veiled(vec4(Desaturate(color.rgb, grayscale), color.a)); }
