// Toon light. It is summed in linear terms, and comes back to the screen's terms by a square root.
#ifdef FRAGMENT
const float KeyShare = 0.66;
const vec3 AmbientLift = vec3(1.5, 1.32, 1.42);
const vec3 Warmth = vec3(1.06, 1.0, 0.8);

uniform highp sampler2DShadow uShadowMap;

// 1 in full sun.
float SunlightAt(vec3 position) {
#ifdef SHADOWED
    vec3 place = mat4x3(uWorldToShadow) * vec4(position, 1.0);
    vec2 fromMiddle = place.xy - 0.5;
    float inside = Saturate(10.0 - 40.0 * dot(fromMiddle, fromMiddle)) * step(place.z, 1.0);
    return 1.0 - (1.0 - texture(uShadowMap, place)) * inside * uKeyDirection.w;
#else
    return 1.0;
#endif
}

// Shade, half light and full light, with soft steps between.
float Bands(float facing) { return 0.68 * smoothstep(-0.02, 0.16, facing) + 0.32 * smoothstep(0.42, 0.6, facing); }

vec3 Ambient(vec3 normal) {
    vec3 pole = normal.y > 0.0 ? uAmbientSky.rgb : uAmbientGround.rgb;
    vec3 around = mix(uAmbientEquator.rgb, uAmbientSky.rgb, 0.45);
    return mix(around, pole, abs(normal.y) * 0.6) * AmbientLift;
}

#if LAMPS > 0
uniform vec4 uLamps[2 * LAMPS];
#endif

vec3 Lamplight(vec3 position, vec3 normal) {
    vec3 light = vec3(0.0);
#if LAMPS > 0
    for (int i = 0; i < LAMPS; ++i) {
        vec3 toLamp = uLamps[2 * i].xyz - position;
        float square = dot(toLamp, toLamp) + 0.01;
        float reach = max(1.0 - square * uLamps[2 * i].w, 0.0);
        float facing = Saturate(dot(normal, toLamp) * inversesqrt(square) * 1.2 + 0.3);
        light += uLamps[2 * i + 1].rgb * (facing * reach * reach / (0.6 * square + 1.5));
    }
#endif
    return light;
}

// `key` is the share of the key light that arrives.
vec3 Illuminate(vec3 albedo, vec3 position, vec3 normal, float key) {
    vec3 light = Ambient(normal) + uKeyLight.rgb * Warmth * (KeyShare * key) +
                 uFillLight.rgb * (KeyShare * Saturate(2.0 * dot(normal, uFillDirection.xyz))) +
                 Lamplight(position, normal);
    // Strong light levels off instead of bleaching, and weak light deepens a colour instead of greying it.
    float strength = Brightest(light);
    light /= 1.0 + 0.7 * max(strength - 1.0, 0.0);
    vec3 deepened = albedo * albedo / max(Brightest(albedo), 0.01);
    return mix(albedo, deepened, 0.25 * (1.0 - key) * Saturate(strength * 2.0 - 0.4)) * sqrt(light);
}

void Output(vec3 color, float alpha, float glow, float range) {
    float fog = FogAt(range);
    Write(Premultiplied(vec4(mix(color, uFogColor.rgb, fog), alpha)), glow * (1.0 - fog));
}
#endif
