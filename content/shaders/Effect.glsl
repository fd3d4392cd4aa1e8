// Sparks, flames and rings: texture x vertex colour x 2 x _TintColor.
uniform vec4 _TintColor = vec4(0.5);
#define CORNER_TINT (2.0 * _TintColor)
#include "include/Flat"
// How much it blooms, unless it blends by alpha.
uniform float _Glow = 0.45;

#ifdef FRAGMENT
void main() {
    vec4 color = TextureAt(vUv) * Premultiplied(vColor);
    Output(color, Brightest(color.rgb) * _Glow);
}
#endif
