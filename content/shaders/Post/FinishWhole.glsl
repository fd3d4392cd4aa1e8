// The last step for a picture as large as the screen, where each pixel's own texel is read alone: a read that blends
// four costs twice as much on a software renderer.
#define OWN_TEXEL
#include "Post/Finish"
