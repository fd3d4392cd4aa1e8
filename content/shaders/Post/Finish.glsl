// The last step: smooths edges, adds the bloom, and tints and darkens the picture.
#define OWN_VERTEX_MAIN
#include "include/WholePicture"

uniform vec4 _Filter = vec4(1.0);
uniform float _Bloom = 1.0;
uniform float _Vignette = 0.0;
uniform float _VignetteSmoothness = 0.6;
uniform float _SmoothEdges = 1.0;

flat VARYING vec4 fFilter, fSettings;

#ifdef VERTEX
void main() {
    CoverPicture();
    fFilter = _Filter;
    fSettings = vec4(_Bloom, _Vignette, _VignetteSmoothness, _SmoothEdges);
}
#else
#define _Filter fFilter
#define _Bloom fSettings.x
#define _Vignette fSettings.y
#define _VignetteSmoothness fSettings.z
#define _SmoothEdges fSettings.w

uniform sampler2D uSecondTexture;

float Luma(vec4 color) { return dot(color.rgb, vec3(0.35, 0.5, 0.15)); }

// A direction with its angle doubled, so that the two sides of a thin line agree instead of cancelling.
vec2 Doubled(vec2 slope) { return vec2(slope.x * slope.x - slope.y * slope.y, 2.0 * slope.x * slope.y); }

// Blurs along edges. Pixels are shaded in squares of four, so derivatives tell of the neighbours without more reads:
// with each pixel reading beyond its outer corner too, a square sees four by four.
vec3 Smoothed(vec4 own) {
    vec2 outwards = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
#ifdef OWN_TEXEL
    // Pixels read as they are: the one beyond the corner stands to the eye for the four round it.
    ivec2 here = ivec2(gl_FragCoord.xy), last = textureSize(uTexture, 0) - 1;
    vec4 beyond = texelFetch(uTexture, clamp(here + ivec2(outwards * 2.0), ivec2(0), last), 0);
#else
    vec4 beyond = Near(outwards.x, outwards.y);
#endif
    float inner = Luma(own), outer = Luma(beyond);
    vec2 slope = Doubled(vec2(dFdx(inner), dFdy(inner))) * 0.35 + Doubled(vec2(dFdx(outer), dFdy(outer)));
    float strength = length(slope);
    vec2 along = slope.x > 0.0 ? vec2(-slope.y, strength + slope.x) : vec2(slope.x - strength, slope.y);
    along *= Saturate(strength * 500.0 - 0.2) * _SmoothEdges * 1.3 / (abs(along.x) + abs(along.y) + 1e-6);
#ifdef OWN_TEXEL
    // The nearest neighbours along the edge: to the eye alike to blending four round each.
    ivec2 step = ivec2(round(along));
    return own.rgb * 0.26 + (texelFetch(uTexture, clamp(here + step, ivec2(0), last), 0).rgb +
                             texelFetch(uTexture, clamp(here - step, ivec2(0), last), 0).rgb) * 0.37;
#else
    return own.rgb * 0.26 + (Near(along.x, along.y).rgb + Near(-along.x, -along.y).rgb) * 0.37;
#endif
}

void main() {
#ifdef OWN_TEXEL
    vec4 own = texelFetch(uTexture, ivec2(gl_FragCoord.xy), 0);
#else
    vec4 own = Near(0.0, 0.0);
#endif
    vec3 color = Smoothed(own);
    vec3 bloom = texture(uSecondTexture, vUv).rgb * (_Bloom * 2.6);
    color += bloom * (1.0 - 0.85 * color);

    vec2 fromMiddle = (vUv - 0.5) * 3.0 * _Vignette;
    float shade = mix(1.0, Saturate(1.0 - dot(fromMiddle, fromMiddle)), Saturate(_VignetteSmoothness * 1.3));
    // What glows is not dimmed with the rest, as if it were brighter than the picture can hold.
    vec3 tint = max(_Filter.rgb, Saturate(own.a * 4.0));
    oColor = vec4(color * tint * shade, 1.0);
}
#endif
