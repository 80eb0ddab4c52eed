// A glow around the shape in the mask, and nothing within it.

uniform sampler2D uMask;
uniform vec4 uColor;
uniform vec2 uRadius;
in vec2 vUv;
out vec4 fragment;

float covered(vec2 offset) {
    return texture(uMask, vUv + offset * uRadius).a;
}

float cross4(vec2 arm) {
    vec2 other = vec2(-arm.y, arm.x);
    return covered(arm) + covered(-arm) + covered(other) + covered(-other);
}

void main() {
    float near = cross4(vec2(1.0, 0.0)) + cross4(vec2(0.707, 0.707)) + cross4(vec2(0.5, 0.2));
    float glow = min(near * 0.3, 1.0) * (1.0 - covered(vec2(0.0)));
    fragment = vec4(uColor.rgb, 1.0) * (uColor.a * glow);
}
