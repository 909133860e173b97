uniform vec3 fogColor;
uniform float cover;  // 0 adds to what is behind instead of covering it.

centroid in vec4 color;
centroid in float fog;
out vec4 pixel;

void main() { pixel = Veiled(vec4(mix(color.rgb, fogColor, clamp(fog, 0.0, 1.0)), cover) * color.a); }
