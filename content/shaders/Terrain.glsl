// A land's ground: soft colours and crisp paving from its maps, under a tile of brushwork. See LandFile.h.
#define FLAT_FRAME
// The two lamps that every pixel reads come flat too where the device passes enough between the stages: with them the
// land needs 18 vectors, and a phone may pass no more than 15.
#if LAMPS > 0 && MOST_VARYINGS >= 18
#define FLAT_LAMPS
#endif
#include "include/Frame"
#include "include/Vertex"
#include "include/Lighting"

// Multiplies what glows.
uniform vec4 _EmissionColor = vec4(1.0);

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vPosition = WorldPosition();
    vNormal = aNormal;
    vUv = aUv;
    PassFrame();
    PassLamps();
    PlaceInShadowMap(vPosition + aNormal * 0.01);
    gl_Position = uWorldToClip * vec4(vPosition, 1.0);
}
#else
uniform sampler2D uSecondTexture;
uniform sampler2D uThirdTexture;

const float EdgeReach = 1.0, TileSize = 9.0, CliffTileSize = 26.0;
// The upward part of the normal at which ground turns to cliff.
const float CliffFrom = 0.7;

// Grass, grit, cobbles and rock, from -0.5 to 0.5. Cliffs take them from the side.
vec4 PatternsAt(vec3 normal) {
    vec2 side = vec2(abs(normal.x) > abs(normal.z) ? vPosition.z : vPosition.x, vPosition.y * 1.4) / CliffTileSize;
    return texture(uThirdTexture, normal.y > CliffFrom ? vPosition.xz / TileSize : side) - 0.5;
}

vec3 Wild(vec3 color, vec4 patterns, float steepness) {
    const vec3 LeafTones = vec3(0.5, 0.3, 0.12);
    float leafy = Saturate((color.g - max(color.r, color.b)) * 14.0);
    vec3 brushwork = mix(vec3(patterns.g * 0.36), patterns.r * LeafTones, leafy);
    return color * (1.0 + mix(brushwork, vec3(patterns.a * 0.6), steepness));
}

vec3 Paved(vec3 color, vec4 patterns, float cobbled, float inset) {
    const vec3 Rim = vec3(0.9, 0.86, 0.82);
    return color * (1.0 + mix(patterns.g * 0.3, patterns.b * 0.5, cobbled)) * mix(Rim, vec3(1.0), Saturate(inset * 3.0));
}

void main() {
    float range = length(ToEye(vPosition));
    vec3 normal = normalize(vNormal);
    vec4 soft = texture(uTexture, vUv), paving = texture(uSecondTexture, vUv), patterns = PatternsAt(normal);
    float glow = Saturate(soft.a * 2.0 - 1.01), cobbled = Saturate(1.0 - soft.a * 2.0);

    // Blades of grass reach over a path's edge, and cobbles end stone by stone.
    float fringe = mix(patterns.r * 0.5, -patterns.b * 0.5, cobbled) * (1.0 - glow);
    float inset = (paving.a * 2.0 - 1.0) * EdgeReach - fringe;
    float paved = Saturate(0.5 + inset / (0.02 + range * 0.002));
    vec3 wild = Wild(soft.rgb, patterns, Fade(CliffFrom - 0.06, CliffFrom, normal.y));
    vec3 albedo = mix(wild, Paved(paving.rgb, patterns, cobbled, inset), paved);

    float facing = dot(normal, uKeyDirection.xyz);
    float key = (0.55 * smoothstep(-0.02, 0.25, facing) + 0.5 * Saturate(facing)) * Sunlight();
    float shine = glow * mix(0.3 * glow, 1.0, paved);
    vec3 color = mix(Illuminate(albedo, vPosition, normal, key), paving.rgb * _EmissionColor.rgb, shine);
    Output(color, 1.0, shine * 0.7, range);
}
#endif
