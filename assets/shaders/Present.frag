// Puts a camera's picture on the screen, pixel for pixel.

uniform sampler2D uPicture;
in vec2 vUv;
out vec4 fragment;

#ifdef SMOOTH_EDGES
uniform vec2 uPixel;

// Blends each pixel with its neighbours across an edge. Three reads and no branch: in software both are dear.
void main() {
    vec4 center = texture(uPicture, vUv);
    vec4 a = texture(uPicture, vUv + uPixel * vec2(0.5, 0.5));
    vec4 b = texture(uPicture, vUv - uPixel * vec2(0.5, 0.5));
    vec4 around = (a + b) * 0.5;
    vec4 contrast = abs(around - center);
    fragment = mix(center, around, min((contrast.r + contrast.g + contrast.a) * 10.0, 0.9));
}
#else
void main() {
    fragment = texture(uPicture, vUv);
}
#endif
