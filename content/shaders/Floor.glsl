// A level floor that shows one picture, such as an arena's, under the toon light: Lit for a surface that faces up.
// The sky, the fill and the sun's bands are alike all over it, so its corners work them out once, and each pixel adds
// only its shadow and its lamps. The picture's bright parts glow in _EmissionColor.
#define FLAT_SIGHT
#define FLAT_LAMPS
#include "include/Frame"
#include "include/Vertex"
#include "include/Lighting"

uniform vec4 _BaseColor = vec4(1.0);
uniform vec4 _EmissionColor = vec4(0.0, 0.0, 0.0, 1.0);
// Shadows from nearer than this many metres are ignored.
uniform float _ShadowGap = 0.05;

VARYING vec3 vPosition;
VARYING vec4 vColor;
VARYING vec2 vUv;
// The sky's and the fill's light, and in w the share of the key light that the bands let through.
flat VARYING vec4 vLevel;
// The key light's where the sun is not hidden.
flat VARYING vec3 vSunlit;

#ifdef VERTEX
void main() {
    const vec3 Up = vec3(0.0, 1.0, 0.0);
    vPosition = WorldPosition();
    vColor = aColor * aInstanceColor * _BaseColor;
    vUv = aUv;
    PassFrame();
    PassLamps();
    PlaceInShadowMap(vPosition + Up * 0.04 + uKeyDirection.xyz * _ShadowGap);
    float bands = Bands(uKeyDirection.y);
    vLevel = vec4(SkyAndFill(Up), bands);
    vSunlit = KeyLight(bands);
    gl_Position = uWorldToClip * vec4(vPosition, 1.0);
}
#else
void main() {
    const vec3 Up = vec3(0.0, 1.0, 0.0);
    vec4 texel = TextureAt(vUv);
    vec3 albedo = vColor.rgb * texel.rgb / max(texel.a, 0.004);
    float sun = Sunlight();
    vec3 color = Toned(albedo, vLevel.rgb + vSunlit * sun + Lamplight(vPosition, Up), vLevel.w * sun);
    vec3 emitted = _EmissionColor.rgb * albedo * smoothstep(0.5, 0.9, Brightest(texel.rgb));
    Output(color + emitted, vColor.a * texel.a, Brightest(emitted) * 0.4, length(ToEye(vPosition)));
}
#endif
