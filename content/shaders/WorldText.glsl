// Text and rounded boxes in the world, for a material that is `sharp`.
#include "include/Ink"

#ifdef FRAGMENT
#ifdef OVER_PICTURE
// The depths of the scene under the finished picture, and the size of its pixels in those of the screen.
uniform highp sampler2D uSceneDepths;
uniform vec4 _SceneScale = vec4(1.0);

// Whether what the scene drew stands before this. A sign steps forward by twice its depth's slope and two of the
// depths' steps, so as not to sink into its board.
bool Hidden() {
    const float StepForward = 2.0, DepthStep = 1.0 / 16777216.0;
    float slope = max(abs(dFdx(gl_FragCoord.z)), abs(dFdy(gl_FragCoord.z)));
    float scene = texelFetch(uSceneDepths, ivec2(gl_FragCoord.xy * _SceneScale.xy), 0).r;
    return gl_FragCoord.z - StepForward * (slope + DepthStep) > scene;
}
#endif

void main() {
    vec4 ink = Ink();
#ifdef OVER_PICTURE
    if (Hidden()) discard;
#endif
    Output(ink);
}
#endif
