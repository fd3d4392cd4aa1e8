// Ponds and fountains: drifting lines of light over a colour that pales towards the horizon.
#include "include/Surface"

// Both from 0 to 1: the night's glow, and how hard it rains.
uniform float _Glow = 0.0;
uniform float _Rain = 0.0;
uniform vec4 _GlowColor = vec4(0.3, 0.85, 1.0, 1.0);

#ifdef FRAGMENT
// One widening ring in each cell of a grid.
float RainRings(vec2 place) {
    vec2 cell = floor(place);
    float age = fract(SECONDS * 1.3 + fract(dot(cell, vec2(0.7549, 0.5698)) + cell.x * cell.y * 0.137));
    return Saturate(1.0 - 25.0 * abs(length(place - cell - 0.5) - age * 0.45)) * (1.0 - age);
}

void main() {
    vec3 toEye = ToEye(vPosition);
    float range = length(toEye);
    vec3 view = toEye / range;
    vec2 place = vPosition.xz + vPosition.y;
    vec3 first = texture(uNoise, place / 19.0 + SECONDS * vec2(0.01, 0.005)).rgb;
    vec3 second = texture(uNoise, place.yx / 15.0 - SECONDS * vec2(0.005, 0.01)).rgb;
    vec3 normal = normalize(vNormal + vec3(first.g - 0.5, 0.0, second.g - 0.5) * (0.5 + 0.4 * _Rain));

    float near = Saturate(1.5 - range / 40.0);
    float lines = Fade(0.015, 0.05, abs(first.g - second.g)) * smoothstep(0.4, 0.62, first.r) * near;
    float foam = lines * 0.5 + RainRings(place * 1.4) * _Rain * near * 0.7;
    float sunlight = Sunlight();
    vec3 color = Illuminate(mix(vColor.rgb * (0.85 + 0.3 * second.r), vec3(1.0), foam), vPosition, normal, sunlight * 0.9);

    float grazing = 1.0 - Saturate(dot(normal, view));
    grazing *= grazing * grazing;
    float glint = smoothstep(0.996, 0.999, dot(normal, normalize(view + uKeyDirection.xyz))) * sunlight;
    color = mix(color, uFogColor.rgb, grazing * 0.6) + uKeyLight.rgb * glint * 0.6;
    color += _GlowColor.rgb * _Glow * (0.3 + lines * 0.6);
    Output(color, vColor.a * (1.0 + grazing + foam), glint * 0.5 + _Glow * 0.25, range);
}
#endif
