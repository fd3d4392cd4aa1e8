// A dome or a shaft of light: Radiance, with one strength where the surface faces the eye and another at its rim.
#include "include/Frame"
#include "include/Vertex"

uniform vec4 _TintColor = vec4(0.5);
uniform float _Cover = 0.7;
uniform float _Facing = 1.0;
uniform float _Rim = 1.0;
// Repeats of the texture round the shape.
uniform float _Repeats = 1.0;
// 0 measures the rim along the ground only, so that a shaft looks the same from above.
uniform float _Round = 1.0;

VARYING vec2 vUv;
VARYING vec3 vNormal;
VARYING vec3 vToEye;

#ifdef VERTEX
void main() {
    vec3 position = WorldPosition();
    vUv = vec2(aUv.x * _Repeats, aUv.y);
    vNormal = WorldNormal();
    vToEye = ToEye(position) * vec3(1.0, _Round, 1.0);
    gl_Position = uWorldToClip * vec4(position, 1.0);
}
#else
void main() {
    float facing = abs(dot(normalize(vNormal), normalize(vToEye)));
    float strength = mix(_Rim, _Facing, smoothstep(0.0, 0.85, facing));
    vec3 light = TextureAt(vUv).rgb * Premultiplied(2.0 * _TintColor).rgb * strength;
    Write(vec4(light, Saturate(Brightest(light) * _Cover)), 0.0);
}
#endif
