// All but the fragment stage's main for a shader that takes no light. That main ends in Output. A shader that tints
// defines CORNER_TINT, by which the corners' colour is multiplied, and takes vColor as it comes: its pixels then read no
// tint of their own.
#include "include/Frame"
#include "include/Vertex"

uniform vec4 _TextureScaleOffset = vec4(1.0, 1.0, 0.0, 0.0);
// 0 for what stands beyond the haze, such as stars.
uniform float _Fog = 1.0;
// Metres by which it counts as nearer than it is, so that the ground or a body does not cut a flash in two.
uniform float _Nearer = 0.0;

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec4 vExtra;
VARYING float vFog;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vUv = aUv * _TextureScaleOffset.xy + _TextureScaleOffset.zw;
    vColor = aColor * aInstanceColor;
#ifdef CORNER_TINT
    vColor *= CORNER_TINT;
#endif
    vExtra = aExtra;
    float range = max(length(ToEye(position)), 1e-4);
    vFog = FogAt(range) * _Fog;
    position += ToEye(position) * min(_Nearer / range, 0.5);
    gl_Position = uWorldToClip * vec4(position, 1.0);
}
#else
// In fog, added light dies away, while a surface takes the fog's colour.
void Output(vec4 color, float glow) {
    Write(vec4(mix(color.rgb, uFogColor.rgb * color.a * uBlending.z, vFog), color.a), glow * (1.0 - vFog));
}

void Output(vec4 color) { Output(color, Brightest(color.rgb) - 1.0); }
#endif
