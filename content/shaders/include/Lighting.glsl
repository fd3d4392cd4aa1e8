// Toon light. It is summed in linear terms, and comes back to the screen's terms by a square root.
const float KeyShare = 0.66, LampShare = 1.6;
const vec3 Warmth = vec3(1.06, 1.0, 0.76), Violet = vec3(0.035, 0.0, 0.115), Moonlit = vec3(0.72, 0.95, 1.2);

// Shade, half light and full light, with soft steps between.
float Bands(float facing) { return 0.68 * smoothstep(-0.02, 0.16, facing) + 0.32 * smoothstep(0.42, 0.6, facing); }

vec3 Ambient(vec3 normal) {
    vec3 pole = normal.y > 0.0 ? uAmbientSky.rgb : uAmbientGround.rgb;
    return mix(uAmbientAround.rgb, pole, abs(normal.y) * 0.6);
}

// The sky's and the fill light's on a surface that faces `normal`.
vec3 SkyAndFill(vec3 normal) {
    return Ambient(normal) + uFillLight.rgb * (KeyShare * Saturate(2.0 * dot(normal, uFillDirection.xyz)));
}

// The key light's, where `key` of it arrives.
vec3 KeyLight(float key) { return uKeyLight.rgb * Warmth * (KeyShare * key); }

#ifdef SHADOWED
// Where the pixel lies in the sun's shadow map. It is straight in the position, so the corners work it out for the
// pixels between.
VARYING vec3 vShadowPlace;
#endif

#if LAMPS > 0
uniform vec4 uLamps[2 * LAMPS];
#ifdef FLAT_LAMPS
// The two lamps that every pixel reads, for a shader that defines FLAT_LAMPS and calls PassLamps, as PassFrame.
flat VARYING vec4 fLamps[4];
#endif
#endif

#ifdef VERTEX
// Where `position` lies in the sun's shadow map, for Sunlight in the pixels between the corners.
void PlaceInShadowMap(vec3 position) {
#ifdef SHADOWED
    vShadowPlace = mat4x3(uWorldToShadow) * vec4(position, 1.0);
#endif
}

void PassLamps() {
#if LAMPS > 0 && defined(FLAT_LAMPS)
    for (int i = 0; i < 4; ++i) fLamps[i] = uLamps[i];
#endif
}
#endif

#ifdef FRAGMENT
uniform highp sampler2DShadow uShadowMap;

// 1 in full sun. Each pixel of a square of four reads the map a little aside, and derivatives share the results: soft
// edges for one read.
float Sunlight() {
#ifdef SHADOWED
    // The map holds far sides, so leaning towards shadow is safe, and closes the gap at a figure's feet.
    const float Spread = 0.001, Lean = 0.0003;
    vec2 side = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    float shadow = 1.0 - texture(uShadowMap, vShadowPlace + vec3(mat2(0.6, 0.25, -0.25, 0.6) * side * Spread, Lean));
    shadow -= dFdx(shadow) * side.x;
    shadow -= dFdy(shadow) * side.y;
    vec2 fromMiddle = vShadowPlace.xy - 0.5;
    float inside = Saturate(10.0 - 40.0 * dot(fromMiddle, fromMiddle)) * step(vShadowPlace.z, 1.0);
    return 1.0 - Saturate(shadow) * inside * uKeyDirection.w;
#else
    return 1.0;
#endif
}

#if LAMPS > 0
// How many of them reach this draw. A count of its own in each variant would have new ones made in play.
uniform int uLampCount;

vec3 FromLamp(vec4 place, vec3 color, vec3 position, vec3 normal) {
    vec3 toLamp = place.xyz - position;
    float square = dot(toLamp, toLamp);
    float reach = max(1.0 - square * place.w, 0.0);
    float nearness = inversesqrt(square + 1.5);
    float facing = Saturate(dot(normal, toLamp) * nearness * 1.3 + 0.35);
    return color * (facing * reach * reach * nearness * nearness);
}
#endif

vec3 Lamplight(vec3 position, vec3 normal) {
    vec3 light = vec3(0.0);
#if LAMPS > 0
    // A software renderer reads a lamp that a loop picks out pixel by pixel, so the first two, which are dark when
    // missing, are read by name.
#ifdef FLAT_LAMPS
    light += FromLamp(fLamps[0], fLamps[1].rgb, position, normal) + FromLamp(fLamps[2], fLamps[3].rgb, position, normal);
#else
    light += FromLamp(uLamps[0], uLamps[1].rgb, position, normal) + FromLamp(uLamps[2], uLamps[3].rgb, position, normal);
#endif
    for (int i = 2; i < uLampCount; ++i) light += FromLamp(uLamps[2 * i], uLamps[2 * i + 1].rgb, position, normal);
#endif
    return light * LampShare;
}

// What `light` makes of `albedo`, where `key` of the key light arrives. Strong light levels off instead of bleaching,
// dim light turns colours to blue, and shade leans to violet.
vec3 Toned(vec3 albedo, vec3 light, float key) {
    float strength = dot(light, vec3(0.35, 0.5, 0.15));
    light /= 1.0 + 0.7 * max(Brightest(light) - 1.0, 0.0);
    float tone = dot(albedo, vec3(0.35, 0.5, 0.15));
    albedo = mix(albedo, Moonlit * (tone + 0.12), 0.5 * Saturate(1.2 - 3.0 * strength));
    return albedo * sqrt(light) + Violet * (Saturate(1.0 - key) * uAmbientSky.b * (0.3 + tone));
}

// `key` is the share of the key light that arrives.
vec3 Illuminate(vec3 albedo, vec3 position, vec3 normal, float key) {
    return Toned(albedo, SkyAndFill(normal) + KeyLight(key) + Lamplight(position, normal), key);
}

void Output(vec3 color, float alpha, float glow, float range) {
    float fog = FogAt(range);
    Write(Premultiplied(vec4(mix(color, uFogColor.rgb, fog), alpha)), glow * (1.0 - fog));
}
#endif
