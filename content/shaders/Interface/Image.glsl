// Texture x vertex colour, on the screen.
#include "include/Flat"

#ifdef FRAGMENT
void main() { oColor = TextureAt(vUv) * Premultiplied(vColor); }
#endif
