// One of FLAT, BOX, SHADOW, PICTURE and GLYPH is defined: a software renderer would run every branch of a single shader.
// Lengths are pixels and colours are premultiplied.

in vec2 vUv;
in vec2 vFromCenter;
flat in vec4 vShape; // Half the box's width and height, its corner radius, and its border or the spread of its shadow.
flat in vec4 vColor;
flat in vec4 vBorderColor;

uniform sampler2D uTexture;
uniform float uPremultiplied;

out vec4 oColor;

// Negative inside the box.
float DistanceToBox(vec2 point) {
    vec2 past = abs(point) - vShape.xy + vShape.z;
    return length(max(past, 0.0)) + min(max(past.x, past.y), 0.0) - vShape.z;
}

float Coverage(float beyondEdge) {
    return clamp(0.5 - beyondEdge, 0.0, 1.0);
}

void main() {
#if defined(FLAT)
    oColor = vColor;
#elif defined(GLYPH)
    oColor = vColor * texture(uTexture, vUv).r;
#elif defined(SHADOW)
    float spread = vShape.w;
    float fade = clamp((spread * 0.75 - DistanceToBox(vFromCenter + vec2(0.0, spread * 0.25))) / (spread * 1.25), 0.0, 1.0);
    oColor = vColor * fade * fade * (1.0 - Coverage(DistanceToBox(vFromCenter)));
#else
    vec4 fill = vColor;
#if defined(PICTURE)
    vec4 texel = texture(uTexture, vUv);
    fill *= vec4(texel.rgb * max(texel.a, uPremultiplied), texel.a);
#endif
    float beyondEdge = DistanceToBox(vFromCenter);
    float inside = Coverage(beyondEdge);
    vec4 border = vBorderColor * (inside - Coverage(beyondEdge + vShape.w));
    oColor = border + fill * (inside - border.a);
#endif
}
