// Texture x vertex colour x _BaseColor. Values above 1 glow.
#include "include/Flat"

uniform vec4 _BaseColor = vec4(1.0);

#ifdef FRAGMENT
void main() { Output(TextureAt(vUv) * Premultiplied(vColor * _BaseColor)); }
#endif
