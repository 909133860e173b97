// Put in front of every shader. Colours are as on screen, and leave a fragment shader multiplied by their alpha.
precision highp float;

vec3 Desaturate(vec3 color, float amount) { return mix(color, vec3(dot(color, vec3(0.299, 0.587, 0.114))), amount); }
