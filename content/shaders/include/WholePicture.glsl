// The vertex stage of a shader that covers the picture, behind all else. Its settings are alike all over the picture,
// and a software renderer reads a uniform anew for every square of pixels: a shader that reads many defines
// OWN_VERTEX_MAIN, and hands them on flat from a main of its own that calls CoverPicture.
#include "include/Frame"

// The size of a pixel of uTexture.
uniform vec4 uTexel = vec4(0.0);

VARYING vec2 vUv;
flat VARYING vec4 fTexel;

#ifdef VERTEX
void CoverPicture() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    fTexel = uTexel;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}

#ifndef OWN_VERTEX_MAIN
void main() { CoverPicture(); }
#endif
#else
vec4 Near(float x, float y) { return texture(uTexture, vUv + vec2(x, y) * fTexel.xy); }
#endif
