// Text and rounded boxes in the world, for a material that is `sharp`.
#include "include/Ink"

// The screen's size while drawing over the finished picture; 0 while a depth buffer does the hiding.
uniform vec4 uScreen = vec4(0.0);

#ifdef FRAGMENT
uniform highp sampler2D uSecondTexture;

void main() {
    Output(Ink());
    if (uScreen.x == 0.0) return;
    // The scene's depths may be coarser than the screen, and a sign must not sink into its board.
    float depth = gl_FragCoord.z - 2.0 * fwidth(gl_FragCoord.z);
    oColor *= step(depth, texture(uSecondTexture, gl_FragCoord.xy / uScreen.xy).r);
}
#endif
