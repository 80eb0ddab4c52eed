layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aFromCenter;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aBorderColor;

uniform mat4 uToClip;

out vec2 vUv;
out vec2 vFromCenter;
flat out vec4 vShape;
flat out vec4 vColor;
flat out vec4 vBorderColor;

void main() {
    vUv = aUv;
    vFromCenter = aFromCenter;
    vShape = aShape;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vBorderColor = vec4(aBorderColor.rgb * aBorderColor.a, aBorderColor.a);
    gl_Position = uToClip * vec4(aPosition, 1.0);
}
