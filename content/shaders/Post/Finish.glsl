// The last step: smooths edges, adds the bloom, and tints and darkens the picture.
#include "include/WholePicture"

uniform vec4 _Filter = vec4(1.0);
uniform float _Bloom = 1.0;
uniform float _Vignette = 0.0;
uniform float _VignetteSmoothness = 0.6;
uniform float _SmoothEdges = 1.0;

#ifdef FRAGMENT
uniform sampler2D uSecondTexture;

float Luma(vec4 color) { return dot(color.rgb, vec3(0.35, 0.5, 0.15)); }

// Finds which way an edge runs from the four corners of the pixel, and blurs along it.
vec3 Smoothed() {
    float a = Luma(Near(-0.5, -0.5)), b = Luma(Near(0.5, -0.5)), c = Luma(Near(-0.5, 0.5)), d = Luma(Near(0.5, 0.5));
    vec2 along = vec2(a + b - c - d, b + d - a - c);
    float contrast = length(along);
    along *= smoothstep(0.02, 0.08, contrast) * _SmoothEdges / max(contrast, 1e-4);
    along *= 0.6 / max(min(abs(along.x), abs(along.y)) * 1.2, 0.45);
    return (Near(along.x, along.y).rgb + Near(-along.x, -along.y).rgb) * 0.5;
}

void main() {
    vec3 color = Smoothed();
    vec3 bloom = texture(uSecondTexture, vUv).rgb * _Bloom;
    color += bloom * (1.0 - 0.6 * color);

    vec2 fromMiddle = (vUv - 0.5) * 3.0 * _Vignette;
    float shade = mix(1.0, Saturate(1.0 - dot(fromMiddle, fromMiddle)), Saturate(_VignetteSmoothness * 1.3));
    oColor = vec4(color * _Filter.rgb * shade, 1.0);
}
#endif
