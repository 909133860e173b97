// Put in front of every shader. Colours are as on screen, and leave a fragment shader multiplied by their alpha.
precision highp float;

vec3 Desaturate(vec3 color, float amount) { return mix(color, vec3(dot(color, vec3(0.299, 0.587, 0.114))), amount); }

// A plain translucent colour that lies over the whole canvas, such as the dimmer behind a pop-up, is not drawn: what
// is drawn beneath it takes it on instead, which spares every pixel of the screen a blend. Its rgb is the colour times
// its alpha, and its a what it leaves of the colour beneath.
uniform vec4 veil;
vec4 Veiled(vec4 pixel) { return vec4(pixel.rgb * veil.a + veil.rgb * pixel.a, pixel.a); }
