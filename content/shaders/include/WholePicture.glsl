// The vertex stage of a shader that covers the picture, behind all else.
#include "include/Frame"

// The size of a pixel of uTexture.
uniform vec4 uTexel = vec4(0.0);

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
#else
vec4 Near(float x, float y) { return texture(uTexture, vUv + vec2(x, y) * uTexel.xy); }
#endif
