// Shrinks the picture to what glows in it, which its alpha tells.
#include "include/WholePicture"

uniform float _Threshold = 1.0;

#ifdef FRAGMENT
vec3 Glow(vec4 texel) { return texel.rgb * (texel.a + max(Brightest(texel.rgb) - _Threshold, 0.0)); }

void main() {
    oColor = vec4((Glow(Near(-1.0, -1.0)) + Glow(Near(1.0, -1.0)) + Glow(Near(-1.0, 1.0)) + Glow(Near(1.0, 1.0))) * 0.25, 1.0);
}
#endif
