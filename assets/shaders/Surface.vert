// Every mesh. Light is worked out in view space.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aTangent;

uniform mat4 uProjection;
// Three rows that take a point to view space, then three that take a normal there.
uniform vec4 uPlacement[6];

#ifdef LIT
out vec3 vNormal;
#endif
#if defined(TEXTURED) || defined(NORMAL_MAP)
out vec2 vUv;
#endif
#ifdef VERTEX_COLORS
out vec4 vColor;
#endif
#ifdef NORMAL_MAP
out vec4 vTangent;
#endif
#ifdef COLORING
// The printed picture's corners in the camera image, before the perspective division.
uniform vec4 uCorners[4];
out vec3 vInImage;
#endif

vec3 transform(int firstRow, vec4 v) {
    return vec3(dot(uPlacement[firstRow], v), dot(uPlacement[firstRow + 1], v), dot(uPlacement[firstRow + 2], v));
}

void main() {
    vec3 position = transform(0, vec4(aPosition, 1.0));
    gl_Position = uProjection * vec4(position, 1.0);
#ifdef LIT
    vNormal = transform(3, vec4(aNormal.xyz, 0.0));
#endif
#if defined(TEXTURED) || defined(NORMAL_MAP)
    vUv = aUv;
#endif
#ifdef VERTEX_COLORS
    vColor = aColor;
#endif
#ifdef NORMAL_MAP
    vTangent = vec4(normalize(transform(0, vec4(aTangent.xyz, 0.0))), aTangent.w * uPlacement[3].w);
#endif
#ifdef COLORING
    vInImage = mix(mix(uCorners[1], uCorners[3], aUv.x), mix(uCorners[0], uCorners[2], aUv.x), aUv.y).xyw;
#endif
}
