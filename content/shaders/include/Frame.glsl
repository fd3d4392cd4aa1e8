// What all draws of a pass share; see FrameUniforms.h.
layout(std140) uniform Frame {
    mat4 uWorldToClip;
    mat4 uWorldToShadow;
    vec4 uEye;
    vec4 uWind;
    vec4 uPixel;
    vec4 uFocus;
    vec4 uKeyDirection;
    vec4 uKeyLight;
    vec4 uFillDirection;
    vec4 uFillLight;
    vec4 uAmbientSky;
    vec4 uAmbientAround;
    vec4 uAmbientGround;
    vec4 uFogColor;
    vec4 uFog;
    vec4 uRimLight;
    vec4 uInkLight;
};

#define SECONDS uWind.w

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

// A shader that covers many pixels with few corners has frame values reach its pixels flat across each triangle: it
// defines FLAT_SIGHT for the eye and the fog, FLAT_LIGHT for the light or FLAT_FRAME for both, and its vertex stage calls
// PassFrame. A software renderer reads a uniform anew for every square of pixels it shades, one pixel at a time, but
// takes a flat value from the triangle once.
#ifdef FLAT_FRAME
#define FLAT_SIGHT
#define FLAT_LIGHT
#endif
#ifdef FLAT_SIGHT
flat VARYING vec4 fEye, fFogColor, fFog;
#endif
#ifdef FLAT_LIGHT
flat VARYING vec4 fKeyDirection, fKeyLight, fFillDirection, fFillLight, fAmbientSky, fAmbientAround, fAmbientGround;
#endif
#ifdef VERTEX
void PassFrame() {
#ifdef FLAT_SIGHT
    fEye = uEye;
    fFogColor = uFogColor;
    fFog = uFog;
#endif
#ifdef FLAT_LIGHT
    fKeyDirection = uKeyDirection;
    fKeyLight = uKeyLight;
    fFillDirection = uFillDirection;
    fFillLight = uFillLight;
    fAmbientSky = uAmbientSky;
    fAmbientAround = uAmbientAround;
    fAmbientGround = uAmbientGround;
#endif
}
#else
#ifdef FLAT_SIGHT
#define uEye fEye
#define uFogColor fFogColor
#define uFog fFog
#endif
#ifdef FLAT_LIGHT
#define uKeyDirection fKeyDirection
#define uKeyLight fKeyLight
#define uFillDirection fFillDirection
#define uFillLight fFillLight
#define uAmbientSky fAmbientSky
#define uAmbientAround fAmbientAround
#define uAmbientGround fAmbientGround
#endif
#endif

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
float Brightest(vec3 color) { return max(color.r, max(color.g, color.b)); }
// A smooth step from 1 at `from` down to 0 at `to`.
float Fade(float from, float to, float value) { return 1.0 - smoothstep(from, to, value); }

// Not normalised: its length is the distance.
vec3 ToEye(vec3 position) { return uEye.xyz - position * uEye.w; }
float FogAt(float range) { return Saturate(range * uFog.x + uFog.y); }

#ifdef FRAGMENT
uniform sampler2D uTexture;
// Seamless: broad in red, middling in green, fine in blue.
uniform sampler2D uNoise;
// 0 or 1 each. x: alpha is to hold coverage; y: it is to hold glow; z: this is a surface, not added light.
uniform vec3 uBlending;
out vec4 oColor;

// `color` is multiplied by its alpha; `glow` is how much of it blooms.
void Write(vec4 color, float glow) { oColor = vec4(color.rgb, dot(vec2(color.a, Saturate(glow)), uBlending.xy)); }

vec4 Premultiplied(vec4 color) { return vec4(color.rgb, 1.0) * Saturate(color.a); }

vec4 TextureAt(vec2 uv) {
#ifdef TEXTURED
    return texture(uTexture, uv);
#else
    return vec4(1.0);
#endif
}
#endif
