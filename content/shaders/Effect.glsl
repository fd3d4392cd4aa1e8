// Sparks, flames and rings: texture x vertex colour x 2 x _TintColor.
#include "include/Flat"

uniform vec4 _TintColor = vec4(0.5);
// How much it blooms, unless it blends by alpha.
uniform float _Glow = 0.45;

#ifdef FRAGMENT
void main() {
    vec4 color = TextureAt(vUv) * Premultiplied(vColor * 2.0 * _TintColor);
    Output(color, Brightest(color.rgb) * _Glow);
}
#endif
