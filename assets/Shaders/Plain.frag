uniform float grayscale;

in vec4 color;
out vec4 pixel;

void main() { pixel = vec4(Desaturate(color.rgb, grayscale), color.a); }
