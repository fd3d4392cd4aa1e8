// Text and rounded boxes in the world, for a material that is `sharp`.
#include "include/Ink"

// Over the finished picture, the scene's depths may be coarser than the screen's.
uniform vec4 uDepthsPerPixel = vec4(1.0);

#ifdef FRAGMENT
#ifdef OVER_PICTURE
uniform highp sampler2D uSceneDepths;

// What the scene drew before it hides it. A sign steps forward by a little, so as not to sink into its board.
void HideBehindScene() {
    float scene = texelFetch(uSceneDepths, ivec2(gl_FragCoord.xy * uDepthsPerPixel.xy), 0).r;
    if (gl_FragCoord.z - 2.0 * fwidth(gl_FragCoord.z) > scene) discard;
}
#endif

void main() {
#ifdef OVER_PICTURE
    HideBehindScene();
#endif
    Output(Ink());
}
#endif
