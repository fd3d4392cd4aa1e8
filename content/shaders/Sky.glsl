// A gradient that rises out of the fog, with the sun, the moon and drifting clouds.
#include "include/WholePicture"

uniform float _Exposure = 1.25;
uniform vec4 _SkyTint = vec4(0.52, 0.55, 0.62, 1.0);
// Thicker air lifts the horizon's colour higher.
uniform float _AtmosphereThickness = 0.9;
uniform vec4 _GroundColor = vec4(0.58, 0.64, 0.72, 1.0);
// From 0 for none to 1 for a closed cover.
uniform float _Clouds = 0.45;
uniform float _MoonSize = 1.0;

// The camera's axes, and the ways to the lights with their intensities.
uniform vec4 uRight = vec4(0.0);
uniform vec4 uUp = vec4(0.0);
uniform vec4 uForward = vec4(0.0);
uniform vec4 uSun = vec4(0.0);
uniform vec4 uMoon = vec4(0.0);
uniform vec4 uSunColor = vec4(1.0);

#ifdef FRAGMENT
const vec3 ClearBlue = vec3(0.3, 0.63, 0.98), Moonlight = vec3(0.9, 0.93, 1.0), Amber = vec3(0.3, 0.2, 0.02);

// A neutral tint stands for an overcast sky, and thick air under a clear one for the golden hour.
float Clearness() { return Saturate((_SkyTint.b - _SkyTint.r) * 25.0 - 1.5); }
float Golden() { return Saturate((_AtmosphereThickness - 1.3) * 2.0) * Clearness(); }

vec3 Air(float height) {
    vec3 zenith = mix(vec3(0.58, 0.62, 0.7), ClearBlue, Clearness()) * _SkyTint.rgb / vec3(0.52, 0.55, 0.62) * sqrt(_Exposure * 0.8);
    zenith *= mix(0.7, 1.0, Saturate(_Exposure));
    float rise = max(height, 0.0) * 4.5 / _AtmosphereThickness;
    vec3 air = mix(uFogColor.rgb, zenith, rise / sqrt(1.0 + rise * rise));
    air += Amber * Golden() * Saturate(height * 30.0) * Fade(0.0, 0.2, height);
    return mix(air, _GroundColor.rgb, Saturate(-height * 2.0 - 0.2));
}

// rgb: their colour; a: their cover.
vec4 Clouds(vec3 direction, vec3 air, float halo) {
    vec2 place = direction.xz / (max(direction.y, 0.0) + 0.42) * 0.3 + SECONDS * vec2(1.0, 1.0) / 900.0;
    vec3 noise = texture(uNoise, place).rgb;
    float overcast = Saturate(2.5 - (_SkyTint.b - _SkyTint.r) * 25.0);
    float depth = noise.r + abs(noise.g - 0.5) * 0.2 - mix(0.78, 0.3, Saturate(_Clouds + 0.5 * overcast));
    float below = texture(uNoise, place + direction.xz * 0.012).r;

    vec3 lit = mix(uFogColor.rgb * 1.35, uSunColor.rgb * 0.3 + 0.72, Saturate(uSun.w) * 0.85) + halo * 0.3;
    lit = lit * (1.0 - 0.22 * overcast) + Amber * Golden() * 0.4;
    vec3 shaded = mix(air, lit * vec3(0.86, 0.86, 0.96), 0.7);
    return vec4(mix(shaded, lit, smoothstep(-0.06, 0.03, below - noise.r)),
                smoothstep(0.0, 0.035, depth) * smoothstep(0.01, 0.14, direction.y) * 0.92);
}

void main() {
    vec2 screen = vUv * 2.0 - 1.0;
    vec3 direction = normalize(uForward.xyz + uRight.xyz * screen.x + uUp.xyz * screen.y);
    float above = Saturate(direction.y * 30.0);
    float fromSun = distance(direction, uSun.xyz), fromMoon = distance(direction, uMoon.xyz) / max(_MoonSize, 1e-4);

    float halo = Saturate(uSun.w * 2.0) * above * 0.035 / (0.05 + fromSun * fromSun * 2.5);
    float sun = Fade(0.04, 0.045, fromSun) * Saturate(uSun.w * 3.0) * above;
    float moon = Fade(0.032, 0.035, fromMoon) * Saturate(uMoon.w * 3.0) * above;
    vec3 air = Air(direction.y);
    vec3 color = mix(air + uSunColor.rgb * (halo * 0.6 + sun), Moonlight, moon);

    vec4 clouds = Clouds(direction, air, halo);
    // Only a fog that closes in this near hides the sky.
    float haze = FogAt(50.0);
    color = mix(mix(color, clouds.rgb, clouds.a), uFogColor.rgb, haze);
    Write(vec4(color, 1.0), (sun + moon * 0.6) * (1.0 - clouds.a) * (1.0 - haze));
}
#endif
