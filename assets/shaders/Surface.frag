// Writes sRGB with premultiplied alpha.

uniform vec4 uColor;
// The emission in sRGB, and the gloss.
uniform vec4 uFinish;
out vec4 fragment;

#ifdef LIT
// For each light the direction towards it, then its linear colour.
uniform vec4 uLights[6];
// Scale and offset from a pixel to the direction of the eye: cheaper than one more value for each vertex.
uniform vec4 uEye;
in vec3 vNormal;
#endif
#if defined(TEXTURED) || defined(NORMAL_MAP)
in vec2 vUv;
#endif
#if defined(TEXTURED) || defined(COLORING)
uniform sampler2D uMainTexture;
#endif
#ifdef VERTEX_COLORS
in vec4 vColor;
#endif
#ifdef NORMAL_MAP
uniform sampler2D uNormalTexture;
in vec4 vTangent;
#endif
#ifdef COLORING
in vec3 vInImage;
#endif
#ifdef HIGHLIGHT
uniform float uLinesPerPixel;
#endif

vec4 baseColor() {
    vec4 color = uColor;
#ifdef VERTEX_COLORS
    color *= vColor;
#endif
#ifdef COLORING
    color.rgb *= texture(uMainTexture, vInImage.xy / vInImage.z * 0.5 + 0.5).rgb;
#endif
#ifdef TEXTURED
    vec4 texel = texture(uMainTexture, vUv);
    color.rgb *= texel.rgb;
#if defined(CUTOUT)
    if (texel.a < 0.5)
        discard;
#elif defined(TEXTURE_ALPHA)
    color.a *= texel.a;
#endif
#endif
#ifndef BLENDED
    color.a = 1.0;
#endif
    return color;
}

#ifdef LIT
// Within about 1 % of the sRGB curve, and far cheaper than pow() in software.
vec3 toLinear(vec3 c) {
    return c * (c * (c * 0.305306 + 0.682171) + 0.012523);
}

vec3 toSrgb(vec3 c) {
    return 1.138 * sqrt(c) - 0.138 * c;
}

// Leaves dark tones alone and rolls bright ones off, so that pale bone keeps its shape.
vec3 toneMap(vec3 c) {
    vec3 over = max(c - 0.72, 0.0);
    return min(c, 0.72) + 0.28 * over / (over + 0.28);
}

vec3 surfaceNormal() {
    vec3 normal = vNormal * inversesqrt(dot(vNormal, vNormal) + 1e-12);
#ifdef NORMAL_MAP
    vec3 bump = texture(uNormalTexture, vUv).xyz * 2.0 - 1.0;
    normal = normalize(mat3(vTangent.xyz, cross(normal, vTangent.xyz) * vTangent.w, normal) * bump);
#endif
#ifdef TWO_SIDED
    normal = gl_FrontFacing ? normal : -normal;
#endif
    return normal;
}

vec3 diffuseLight(vec3 normal, float facing) {
    vec3 light = mix(vec3(0.06, 0.05, 0.05), vec3(0.13, 0.145, 0.17), normal.y * 0.5 + 0.5);
    // Light reaches a little round the edge, as it does in tissue.
    for (int i = 0; i < 4; i += 2)
        light += uLights[i + 1].rgb * max(dot(normal, uLights[i].xyz) * 0.92 + 0.08, 0.0);
    // Darker flanks set a part off from its neighbours of the same colour.
    light *= 0.55 + 0.45 * facing;
    return light + uLights[5].rgb * max(dot(normal, uLights[4].xyz), 0.0);
}

vec3 gleam(vec3 normal, vec3 toEye, float gloss) {
    float roughness = mix(0.62, 0.14, gloss);
    float width = roughness * roughness * roughness * roughness;
    float aligned = max(dot(normal, normalize(uLights[0].xyz + toEye)), 0.0);
    float lobe = width / (aligned * aligned * (width - 1.0) + 1.0);
    float lit = clamp(dot(normal, uLights[0].xyz) * 4.0, 0.0, 1.0);
    return uLights[1].rgb * (lobe * lobe * lit * (0.045 + 0.9 * gloss * gloss * gloss));
}

vec4 shade(vec4 color) {
    vec3 normal = surfaceNormal();
    vec3 toEye = normalize(vec3(gl_FragCoord.xy * uEye.xy + uEye.zw, -1.0));
    float facing = min(abs(dot(normal, toEye)), 1.0);
    float rim = (1.0 - facing) * (1.0 - facing);
#ifdef XRAY
    // One colour for all layers: only then does blending give the same in any order.
    return vec4(color.rgb, 1.0) * (color.a * (0.1 + 0.9 * rim));
#else
    vec3 shine = gleam(normal, toEye, uFinish.a);
    vec3 light = toLinear(color.rgb) * diffuseLight(normal, facing) + toLinear(uFinish.rgb);
#ifdef HIGHLIGHT
    float line = abs(fract(gl_FragCoord.y * uLinesPerPixel) * 2.0 - 1.0);
    light = light * 0.7 + vec3(0.03, 0.75, 0.65) * (0.1 + 0.16 * line * line + 0.9 * rim);
#endif
#ifdef BLENDED
    // A clear surface still gleams, and looks denser at a glancing angle.
    float present = min(color.a * 10.0, 1.0);
    float alpha = mix(color.a, 1.0, min(0.6 * color.a * rim + shine.g * present, 1.0));
    return vec4(toSrgb(toneMap(light + shine * present / max(alpha, 0.01))), 1.0) * alpha;
#else
    return vec4(toSrgb(toneMap(light + shine)), 1.0);
#endif
#endif
}
#else
vec4 shade(vec4 color) {
    return vec4(color.rgb + uFinish.rgb, 1.0) * color.a;
}
#endif

void main() {
    fragment = shade(baseColor());
}
