/*
 * Gives the colour of each tissue at a texture coordinate. The functions keep no state: each
 * starts from a base colour and lays further tints over it, so a later blend covers the earlier
 * ones. Where a pattern must close around the eye, the coordinate is first taken to a circle or to
 * a point on the globe, and the noise is sampled there. The ranges in v have to agree with the way
 * the surfaces are unwrapped.
 */
#include "apps/samples/eye/Tissues.h"

#include "apps/samples/eye/Landmarks.h"
#include "apps/samples/eye/Orbit.h"
#include "apps/samples/modelling/Noise.h"
#include "apps/samples/modelling/Paint.h"

namespace soma::samples::eye {

namespace {

/// Noise for a texture that wraps in u: `around` and `along` set how fine it is each way.
float Streaks(Vec2 uv, float around, float along, int octaves = 2) {
    // u becomes a place on a circle of radius `around`, so u = 0 and u = 1 sample the same noise
    // and leave no seam. With `around` at 30 the circle is about 188 units of noise long.
    return Noise(Vec3(Heading(360 * uv.x) * around, uv.y * along), octaves);
}

} // namespace

Color ScleraColor(Vec2 uv) {
    // v runs from the limbus at 0 to the back pole at 1. Sampling by the point in space avoids a
    // seam in u and a pinch at the pole.
    const Vec3 point = OnGlobe(glm::mix(Limbus, 180.f, uv.y), 360 * uv.x, ScleraRadius);
    const float blush = Noise(point * 0.16f, 2);
    Color color = Lerp(Rgb(0xFBFAF6), Rgb(0xF0E3D2), Ramp(uv.y, 0.15f, 0.9f));
    color = Lerp(color, Rgb(0xEBC3BA), 0.12f + 0.22f * blush);
    // The vessels show where the blush is strong and fade out where it is weak.
    color = Lerp(color, Rgb(0xD4776E), 0.11f * Veins(point * 0.3f, 0.035f) * Ramp(blush, -0.3f, 0.5f));
    // The bounds run downwards, so the tint is full at the limbus and gone at v = 0.026, about 4
    // degrees behind it.
    return Lerp(color, Rgb(0x6C8296), 0.8f * Ramp(uv.y, 0.026f, 0.008f));
}

Color ChoroidColor(Vec2 uv) {
    // Squeezing z to 0.4 makes the pattern change more slowly from front to back, which draws the
    // vessels out 2.5 times in that direction.
    const Vec3 point = OnGlobe(glm::mix(OraSerrata, 180.f, uv.y), 360 * uv.x, ChoroidRadius) * Vec3(1, 1, 0.4f);
    const Color color = Lerp(Rgb(0x5A1F22), Rgb(0xA8343A), Veins(point * 0.9f, 0.22f));
    return Lerp(color, Rgb(0xC4484A), 0.7f * Veins(point * 0.4f + 5.f, 0.08f));
}

Color CiliaryColor(Vec2 uv) {
    // Runs from 0 to 1 with one crest for each process, the first at u = 0.
    const float ridge = 0.5f + 0.5f * Heading(360 * uv.x * CiliaryProcesses).x;
    const Color flat = Lerp(Rgb(0x5E2B26), Rgb(0x7E3E32), 0.3f + 0.3f * ridge + 0.3f * Streaks(uv, 30, 2));
    return Lerp(flat, Rgb(0xD08C78), ridge * Ramp(uv.y, 0.72f, 0.45f));
}

Color CiliaryCutColor(Vec2 uv) {
    // From outside: the muscle, the vascular stroma and the pigmented epithelium.
    const Color muscle = Lerp(Rgb(0xA83A38), Rgb(0xDC7C6C), 0.5f + 0.6f * Noise({uv.x * 13, uv.y * 2.5f, 0.5f}, 2));
    const Color stroma = Lerp(Rgb(0xD98E80), Rgb(0xB8484A), 0.3f + 0.5f * Noise({uv * Vec2(9, 30), 0.5f}));
    // The border slants: the stroma begins at u = 0.62 where v is 0, and at 0.32 where v is 1.
    const Color color = Lerp(muscle, stroma, Ramp(uv.x + 0.3f * uv.y, 0.62f, 0.76f));
    return Lerp(Lerp(color, Rgb(0x8E2630), Ramp(uv.y, 0.6f, 1)), Rgb(0x4A2420), Ramp(uv.x, 0.86f, 0.93f));
}

Color IrisCutColor(Vec2 uv) {
    const Color stroma = Lerp(Rgb(0xC99F62), Rgb(0x8FB0BE), Ramp(uv.y, 0.25f, 0.55f));
    // The product of two bells keeps the red to a spot, centred at v = 0.18 and halfway across u.
    const Color color = Lerp(stroma, Rgb(0xB8504A), Bell(uv.y, 0.18f, 0.13f) * Bell(uv.x, 0.5f, 0.25f));
    return Lerp(color, Rgb(0x3A221C), Ramp(uv.x, 0.66f, 0.76f));
}

Color IrisColor(Vec2 uv) {
    // Shifting u a little by noise makes the fibres waver instead of running as straight spokes.
    const Vec2 wavy = uv + Vec2(0.004f * Streaks(uv, 4, 6), 0);
    const float fibres = 0.6f * Streaks(wavy, 13, 1.4f) + 0.5f * Streaks(wavy, 34, 2.5f);
    // With no share of v in the noise, the collarette has one height for each u and so forms a
    // closed, uneven ring near v = 0.36.
    const float collarette = 0.36f + 0.07f * Streaks(uv, 3.5f, 0);
    Color color = Lerp(Rgb(0x1F5478), Rgb(0x8FC3D8), 0.42f + 0.55f * fibres);
    const Color pupillaryZone = Lerp(Rgb(0x6B4A1C), Rgb(0xD2A650), 0.5f + 0.6f * fibres);
    // With fibres at 0 and the collarette at 0.36, the inner colour is full up to v = 0.30 and
    // gone by 0.48. The fibres make this border ragged.
    color = Lerp(color, pupillaryZone, Ramp(uv.y, collarette + 0.12f + 0.12f * fibres, collarette - 0.06f));
    color = Lerp(color, Rgb(0xE4D6A8), 0.4f * Bell(uv.y, collarette, 0.03f));

    const float crypts = Ramp(Streaks(wavy, 6, 4.5f, 1), 0.35f, 0.65f) * Bell(uv.y, collarette + 0.17f, 0.16f);
    const float furrows = Bell(uv.y + 0.02f * Streaks(uv, 2, 0), 0.76f, 0.012f);
    color = Lerp(color, Rgb(0x10293E), 0.75f * crypts + 0.25f * furrows + 0.9f * Ramp(uv.y, 0.8f, 0.96f));
    return Lerp(color, Rgb(0x24140E), Ramp(uv.y + 0.015f * Streaks(uv, 12, 0), 0.1f, 0.05f));
}

Color FundusColor(Vec2 uv) {
    // The middle of the texture is the fovea, and its edges lie 22 mm away. `fromDisc` below
    // counts in radii of the disc, so 1 is its edge.
    const Vec2 chart = (uv - 0.5f) * (2 * FundusRadius);
    const Vec3 point = OnFundus(chart);
    const float fromFovea = glm::length(chart), fromDisc = glm::distance(chart, DiscCentre) / DiscRadius;
    Color color = Lerp(Rgb(0xF98F50), Rgb(0xF2A66E), Ramp(fromFovea, 6, 21));
    color = Lerp(color, Rgb(0xD8623A), 0.25f + 0.14f * Noise(point * 0.8f, 3));

    // The macula is built from the outside in: a yellow ring around 1.7 mm, a dark centre over it,
    // and a small bright point on top.
    color = Lerp(color, Rgb(0xFFB844), 0.6f * Bell(fromFovea, 1.7f, 0.7f));
    color = Lerp(color, Rgb(0x7E2410), 0.95f * Bell(fromFovea, 0, 1.3f));
    color = Lerp(color, Rgb(0xF8D890), 0.8f * Bell(fromFovea, 0, 0.16f));

    color = Lerp(color, Rgb(0xB85A34), 0.4f * Bell(fromDisc, 1.08f, 0.12f));
    // The disc comes after the macula and the mottling, so that it covers them. Its pale middle is
    // full within a quarter of the radius, 0.3 mm.
    color = Lerp(color, Rgb(0xFBD49A), Ramp(fromDisc, 1.08f, 0.88f));
    return Lerp(color, Rgb(0xFFF6DC), Ramp(fromDisc, 0.55f, 0.25f));
}

Color MuscleColor(Vec2 uv) {
    // Measured across the band, so that the fibres do not crowd at its edges.
    const float across = Heading(360 * uv.x).x;
    // The different third coordinates take the bundles and the fibres from separate slices of the
    // noise.
    const float bundles = Noise({across * 7, uv.y * 2, 0.5f}, 2), fibres = Noise({across * 26, uv.y * 4, 3.5f}, 2);
    Color flesh = Lerp(Rgb(0x8E2A2A), Rgb(0xC9574C), 0.5f + 0.35f * bundles + 0.3f * fibres);
    flesh = Lerp(flesh, Rgb(0xE3A294), 0.3f * Ramp(fibres, 0.4f, 0.9f));
    const Color tendon = Lerp(Rgb(0xD5CBC0), Rgb(0xF7F3EA), 0.6f + 0.5f * fibres);
    const float along = uv.y + 0.03f * bundles + 0.035f * fibres;
    // Without noise, the flesh starts at v = 0.12, is full from 0.28 to 0.86 and ends at 0.98. The
    // noise in `along` frays both borders with the tendon.
    const float fleshShare =
        Ramp(along, FleshBegins - 0.08f, FleshBegins + 0.08f) * Ramp(along, FleshEnds + 0.06f, FleshEnds - 0.06f);
    return Lerp(tendon, flesh, fleshShare);
}

Color NerveColor(Vec2 uv) {
    const Color color = Lerp(Rgb(0xDDB657), Rgb(0xF5DE94), 0.55f + 0.4f * Streaks(uv, 5, 2));
    // The pale tint is full up to v = 0.02 and fades out by 0.14.
    return Lerp(color, Rgb(0xEAD9C4), Ramp(uv.y, 0.14f, 0.02f));
}

} // namespace soma::samples::eye
