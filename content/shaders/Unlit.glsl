// Texture x vertex colour x _BaseColor. Values above 1 glow.
uniform vec4 _BaseColor = vec4(1.0);
#define CORNER_TINT _BaseColor
#include "include/Flat"

#ifdef FRAGMENT
void main() { Output(TextureAt(vUv) * Premultiplied(vColor)); }
#endif
