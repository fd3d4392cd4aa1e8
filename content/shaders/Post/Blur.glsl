// One step of the bloom's blur, to the next smaller or larger picture.
#include "include/WholePicture"

// How much of what is there it replaces.
uniform float _Share = 1.0;

#ifdef FRAGMENT
void main() {
    const float Reach = 0.75;
    vec4 sum = Near(-Reach, -Reach) + Near(Reach, -Reach) + Near(-Reach, Reach) + Near(Reach, Reach);
    oColor = vec4(sum.rgb * 0.25, 1.0) * _Share;
}
#endif
