// Plates of dark crust on bright melt. The texture's scale and offset move the pattern.
#include "include/Surface"

uniform vec4 _TextureScaleOffset = vec4(1.0, 1.0, 0.0, 0.0);
uniform vec4 _EmissionColor = vec4(1.0);

#ifdef FRAGMENT
const vec3 Crust = vec3(0.2, 0.07, 0.08), Ember = vec3(0.86, 0.17, 0.04), Melt = vec3(1.0, 0.52, 0.08),
           Heart = vec3(1.0, 0.88, 0.4);

void main() {
    vec2 uv = vPosition.xz / 34.0 * _TextureScaleOffset.xy + _TextureScaleOffset.zw;
    vec3 churn = texture(uNoise, vPosition.zx / 47.0 + SECONDS * 0.005).rgb;
    vec3 noise = texture(uNoise, uv + (churn.rg - 0.5) * 0.025).rgb;
    float heat = 0.66 - 2.7 * abs(noise.g - 0.5) + 0.6 * (churn.r - 0.45) + 0.1 * (noise.b - 0.5);

    vec3 color = mix(Ember, Melt, smoothstep(0.25, 0.6, heat));
    color = mix(color, Heart, smoothstep(0.68, 0.85, heat)) * vColor.rgb * sqrt(_EmissionColor.rgb);
    float molten = smoothstep(0.1, 0.22, heat);
    Output(mix(Crust, color, molten), 1.0, molten * (0.14 + 0.3 * heat), length(ToEye(vPosition)));
}
#endif
