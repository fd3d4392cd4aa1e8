// Like Effect, for light that keeps its colour by day: blended as Radiant, it hides what lies behind it by as much as
// it is bright, where added light would turn white.
uniform vec4 _TintColor = vec4(0.5);
#define CORNER_TINT (2.0 * _TintColor)
#include "include/Flat"
// 0 only adds, and 1 only covers.
uniform float _Cover = 0.7;
// How strongly the texture's white is drawn towards true white, whatever the tint.
uniform float _Heat = 0.0;

#ifdef FRAGMENT
void main() {
    vec4 texel = TextureAt(vUv);
    vec4 color = vColor;
    // A faint light would be lost on sunlit grass.
    vec3 tint = color.rgb * sqrt(Saturate(color.a));
    float brightness = Brightest(tint);
    float heat = texel.r * texel.r;
    vec3 light = mix(tint, vec3(brightness), heat * heat * _Heat) * texel.rgb;
    Output(vec4(light, Saturate(brightness * texel.a * _Cover)), 0.0);
}
#endif
