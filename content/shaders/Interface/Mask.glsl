// Shows nothing, but reaches the stencil buffer where the texture is at least half opaque.
#include "include/Flat"

#ifdef FRAGMENT
void main() {
    if (TextureAt(vUv).a < 0.5) discard;
    oColor = vec4(0.0);
}
#endif
