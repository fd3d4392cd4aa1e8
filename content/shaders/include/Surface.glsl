// The vertex stage of ground, water and lava, which take their patterns from their place in the world.
#include "include/Frame"
#include "include/Vertex"
#include "include/Lighting"

uniform vec4 _BaseColor = vec4(1.0);

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vColor;
VARYING float vGlow;

#ifdef VERTEX
void main() {
    vPosition = WorldPosition();
    vNormal = WorldNormal();
    vColor = aColor * aInstanceColor * _BaseColor;
    vGlow = aExtra.x;
    PlaceInShadowMap(vPosition + vNormal * 0.01);
    gl_Position = uWorldToClip * vec4(vPosition, 1.0);
}
#endif
