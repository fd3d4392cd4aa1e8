// Text and rounded boxes in the world, for a material that is `sharp`.
#include "include/Ink"

// 1 while drawing over the finished picture, against the scene's depths, which may be coarser than the screen's: a
// sign must not sink into its board.
uniform float uOverPicture = 0.0;

#ifdef FRAGMENT
void main() {
    Output(Ink());
    gl_FragDepth = gl_FragCoord.z - uOverPicture * 2.0 * fwidth(gl_FragCoord.z);
}
#endif
