// Creatures, people and scenery: vertex colour x texture x _BaseColor under toon light.
#include "include/Frame"
#include "include/Vertex"
#include "include/Lighting"

uniform vec4 _BaseColor = vec4(1.0);
uniform vec4 _TextureScaleOffset = vec4(1.0, 1.0, 0.0, 0.0);
// The texture is read this many levels finer than its size on the screen asks for, which keeps eyes crisp.
uniform float _Crispness = 0.0;
uniform vec4 _EmissionColor = vec4(0.0, 0.0, 0.0, 1.0);
// At 1, only glowing vertices and the texture's bright parts emit, each tinted by its own colour.
uniform float _EmissionMask = 0.0;
// How brightly glowing vertices shine whatever the emission is.
uniform float _Glow = 1.0;
uniform float _Smoothness = 0.0;
uniform float _Rim = 0.25;
// How much of its own colour a side that faces the camera keeps in shade and at night.
uniform float _Lift = 0.0;
// Shadows from nearer than this many metres are ignored, which keeps faces clean.
uniform float _ShadowGap = 0.05;
// In pixels of a picture 720 high.
uniform float _OutlineWidth = 2.0;
// How far the wind bends it, in metres at a height of one.
uniform float _Wind = 0.0;
// At 1 it gives way where it would hide the camera's focus.
uniform float _SeeThrough = 0.0;

VARYING vec3 vPosition;
VARYING vec4 vColor;
// w: glow.
VARYING vec4 vNormal;
VARYING vec2 vUv;

#ifdef VERTEX
float Wave(float turns) {
    float slope = abs(fract(turns) * 2.0 - 1.0);
    return slope * slope * (3.0 - 2.0 * slope);
}

vec3 Sway(vec3 position) {
    float height = max(position.y - aMatrix[3].y, 0.0);
    float gust = Wave(SECONDS * 0.3 - dot(position.xz, vec2(0.06, 0.04))) + 0.3 * Wave(SECONDS * 0.85 + position.x * 0.4);
    return uWind.xyz * (_Wind * (gust - 0.4) * height * 2.0 / (1.0 + height));
}

// The mesh swells by a width on the screen, and steps back so that creases and faces stay free of lines.
vec4 Hull(vec3 position, vec3 normal) {
    const float FullWidthWithin = 6.0, StepBack = 0.004;
    vec3 toEye = ToEye(position);
    vec4 clip = uWorldToClip * vec4(position - toEye * StepBack, 1.0);
    vec4 turned = uWorldToClip * vec4(normal, 0.0);
    vec2 outwards = (turned.xy * clip.w - clip.xy * turned.w) / uPixel.xy;
    float width = _OutlineWidth * uPixel.z * clamp(FullWidthWithin / length(toEye), 0.5, 1.0);
    return clip + vec4(outwards / max(length(outwards), 1e-6) * uPixel.xy * (width * clip.w), 0.0, 0.0);
}

void main() {
    vPosition = WorldPosition();
    vPosition += Sway(vPosition);
    vNormal = vec4(WorldNormal(), aExtra.x);
    vColor = aColor * aInstanceColor * _BaseColor;
    vUv = aUv * _TextureScaleOffset.xy + _TextureScaleOffset.zw;
    PlaceInShadowMap(vPosition + vNormal.xyz * 0.04 + uKeyDirection.xyz * _ShadowGap);
#ifdef OUTLINE
    gl_Position = Hull(vPosition, vNormal.xyz);
#else
    gl_Position = uWorldToClip * vec4(vPosition, 1.0);
#endif
}
#else
// Thins out, in a fine pattern, inside a funnel from the eye to the focus. What lies at the focus's feet stays.
void GiveWay(vec3 toEye) {
#ifdef SEE_THROUGH
    const float RadiusAtEye = 1.2, RadiusAtFocus = 2.6, KeptNearFocus = 1.0;
    vec3 sight = ToEye(uFocus.xyz);
    float along = dot(toEye, sight) / dot(sight, sight);
    float aside = distance(toEye, sight * along) / mix(RadiusAtEye, RadiusAtFocus, along);
    float gone = Fade(0.8, 1.0, aside) * Saturate((1.0 - along) * length(sight) - KeptNearFocus) *
                 Saturate(4.0 * (vPosition.y - uFocus.y) + 3.0);
    if (gone * _SeeThrough > fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403)))) discard;
#endif
}

void main() {
    vec3 toEye = ToEye(vPosition);
    // First, so that a software renderer shades nothing in a block that has given way whole.
    GiveWay(toEye);
    float range = length(toEye);
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv, -_Crispness);
#else
    vec4 texel = vec4(1.0);
#endif
    vec3 albedo = vColor.rgb * texel.rgb / max(texel.a, 0.004);

#ifdef OUTLINE
    const vec3 Ink = vec3(0.42, 0.32, 0.44);
    vec3 deepened = albedo * mix(albedo, vec3(1.0), 0.4);
    Output(deepened * Ink * uInkLight.rgb, 1.0, 0.0, range);
#else
    vec3 view = toEye / range;
    vec3 normal = normalize(vNormal.xyz);
    float facing = dot(normal, uKeyDirection.xyz);
    float key = Bands(facing) * Sunlight();
    vec3 color = Illuminate(albedo, vPosition, normal, key);
    color = mix(color, max(color, albedo), _Lift * Saturate(dot(normal, view) * 1.5));

    float edge = smoothstep(0.58, 0.82, 1.0 - abs(dot(normal, view))) * Saturate(0.45 + 0.4 * facing + 0.5 * normal.y);
    float shine = smoothstep(0.965, 0.985, dot(normal, normalize(view + uKeyDirection.xyz))) * _Smoothness * key;
    color += (albedo * 0.5 + 0.5) * uRimLight.rgb * (edge * _Rim + shine * 0.45);

    float glowing = vNormal.w;
#ifdef TEXTURED
    glowing = max(glowing, _EmissionMask * smoothstep(0.5, 0.9, Brightest(texel.rgb)));
#endif
    vec3 emitted = _EmissionColor.rgb * mix(vec3(1.0), albedo * glowing, _EmissionMask);
    float ownGlow = vNormal.w * _Glow;
    color = mix(color, albedo * 1.1, Saturate(ownGlow)) + emitted;
    Output(color, vColor.a * texel.a, ownGlow + Brightest(emitted) * 0.4, range);
#endif
}
#endif
