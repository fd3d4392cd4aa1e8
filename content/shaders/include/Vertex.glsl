// What a vertex shader reads; see Attributes.h.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// For a mesh, x is its glow.
layout(location = 4) in vec4 aExtra;
layout(location = 5) in vec4 aInstanceColor;
layout(location = 6) in mat4 aMatrix;

vec3 WorldPosition() { return mat4x3(aMatrix) * vec4(aPosition, 1.0); }

// Right under uneven scales too.
vec3 WorldNormal() {
    mat3 axes = mat3(aMatrix);
    vec3 squares = vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2]));
    return normalize(axes * (aNormal / max(squares, 1e-10)));
}
#endif
