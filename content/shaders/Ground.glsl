// Terrain: vertex colours under soft light, broken up by painted patches and flecks.
#include "include/Surface"

uniform float _Detail = 1.0;
// The metres after which the pattern repeats.
uniform float _DetailSize = 22.0;
// Of glowing vertices.
uniform vec4 _EmissionColor = vec4(1.0);

#ifdef FRAGMENT
vec3 Painted(vec3 color, vec3 normal, float range) {
    const vec3 Sunny = vec3(0.075, 0.055, -0.02);
    // On a cliff the pattern lies in layers.
    vec2 place = normal.y > 0.62 ? vPosition.xz : vec2(vPosition.x + vPosition.z, vPosition.y * 3.0);
    vec3 noise = texture(uNoise, place / _DetailSize).rgb;
    float patches = smoothstep(0.53, 0.56, noise.r * 0.6 + noise.g * 0.3 + noise.b * 0.1) - 0.35;
    float flecks = smoothstep(0.69, 0.75, noise.b) * 0.6 - smoothstep(0.66, 0.72, 1.0 - noise.b);
    float near = Saturate(1.5 - range / 30.0), middle = Saturate(1.5 - range / 100.0);
    return color * (1.0 + _Detail * (middle * (Sunny * patches + (noise.g - 0.5) * 0.09) + near * flecks * 0.055));
}

void main() {
    float range = length(ToEye(vPosition));
    vec3 normal = normalize(vNormal);
    vec3 albedo = Painted(vColor.rgb, normal, range);
    float facing = dot(normal, uKeyDirection.xyz);
    float key = (0.55 * smoothstep(-0.02, 0.25, facing) + 0.5 * Saturate(facing)) * Sunlight();
    vec3 emitted = albedo * _EmissionColor.rgb * vGlow;
    Output(Illuminate(albedo, vPosition, normal, key) + emitted, 1.0, Brightest(emitted) * 0.4, range);
}
#endif
