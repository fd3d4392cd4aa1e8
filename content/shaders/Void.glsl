// The sky inside a rift: slow clouds of light all round, and stars between them.
#include "include/WholePicture"

uniform vec4 uRight = vec4(0.0);
uniform vec4 uUp = vec4(0.0);
uniform vec4 uForward = vec4(0.0);

#ifdef FRAGMENT
float Stars(vec3 direction) {
    vec3 grid = direction * 60.0, cell = floor(grid);
    float chance = fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453);
    return step(0.9, chance) * Fade(0.04, 0.16, distance(grid, cell + 0.5));
}

void main() {
    const vec3 Deep = vec3(0.06, 0.04, 0.18), Rose = vec3(0.62, 0.24, 0.56), Teal = vec3(0.1, 0.42, 0.62);
    vec2 onScreen = vUv * 2.0 - 1.0;
    vec3 direction = normalize(uForward.xyz + uRight.xyz * onScreen.x + uUp.xyz * onScreen.y);
    vec3 noise = texture(uNoise, direction.xz / (1.4 + abs(direction.y)) + direction.y * 0.5 + SECONDS * 0.003).rgb;
    vec3 color = mix(uFogColor.rgb, Deep, Saturate(abs(direction.y) * 1.4));
    color += Rose * smoothstep(0.45, 0.95, noise.r * 0.7 + noise.g * 0.3) + Teal * Fade(0.1, 0.5, noise.r * 0.8 + noise.b * 0.2);
    Write(vec4(color + Stars(direction), 1.0), 0.0);
}
#endif
