in vec2 vUv;
out vec4 fragment;

#ifdef PICTURE
uniform sampler2D uPicture;
uniform vec2 uShare;

void main() {
    fragment = vec4(texture(uPicture, (vUv - 0.5) * uShare + 0.5).rgb, 1.0);
}
#else
uniform vec4 uColor;

void main() {
    // A pool of light a little above the middle. Pale colours fall off less, so that they stay clean.
    vec2 offset = (vUv - vec2(0.5, 0.6)) * vec2(1.15, 1.25);
    float spread = dot(offset, offset);
    float falloff = mix(0.78, 0.2, uColor.g);
    vec3 color = uColor.rgb * (1.0 + falloff * (0.22 - 1.5 * spread / (spread + 0.6)));
    // Noise of one step hides the bands.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.75487767, 0.56984029))) - 0.5;
    fragment = vec4(color + noise / 255.0, 1.0);
}
#endif
