// Glyphs and rounded boxes, both as distances from an edge, so that they are sharp at any size.
// vUv is in texels of the glyph atlas, or for a box the way from its core. vExtra holds the outer and the inner
// distance between which to fill, the blur, and what this is: 0 a glyph, 1 a box, 2 a colour glyph, whose picture
// lies in the second texture and which takes only the alpha of its colour.
#include "include/Flat"

#ifdef FRAGMENT
const float Reach = 8.0;

uniform sampler2D uSecondTexture;

vec4 Ink() {
    if (vExtra.w > 1.5) return texture(uSecondTexture, vUv / vec2(textureSize(uSecondTexture, 0))) * vColor.a;
    float field = texture(uTexture, vUv / vec2(textureSize(uTexture, 0))).r;
    float away = vExtra.w > 0.5 ? length(vUv) : (0.5 - field) * 2.0 * Reach;

    vec2 across = dFdx(vUv), up = dFdy(vUv);
    float pixel = sqrt(max(dot(across, across), dot(up, up)));
    vec2 within = clamp((vExtra.xy - away) / max(max(pixel, vExtra.z), 0.001) + 0.5, 0.0, 1.0);
    float cover = within.x - within.y;
    return Premultiplied(vColor) * (vExtra.z > 0.0 ? smoothstep(0.0, 1.0, cover) : cover);
}
#endif
