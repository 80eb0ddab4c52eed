/*
 * Draws the watermark from distances instead of a stored picture. Strokes are lists of points with
 * a width, and a pixel takes its colour from the stroke whose edge is nearest, blended with a dark
 * halo that fades outwards. At 2.5 units a pixel, the 600 by 160 layout fills only the middle 240
 * by 64 pixels of the picture.
 */
#include "apps/assets/Logo.h"

#include <vector>

namespace soma {
namespace {

constexpr Color Teal{0.18f, 0.83f, 0.75f};
constexpr float Opacity = 0.55f;
/// The strokes are laid out on 600 by 160 units, and drawn small in the middle so that they hide little.
constexpr float UnitsPerPixel = 2.5f;
const Vec2 Middle{300, 80};
/// A dark halo keeps it readable on a light picture.
constexpr float HaloWidth = 9, HaloOpacity = 0.25f;

using Path = std::vector<Vec2>;

struct Stroke {
    Path path;
    float width = 11;
    Color color = colors::White;

    /// Negative inside.
    float DistanceTo(Vec2 point) const {
        // Starting from the first point lets a path of one point be a disc: width 20 gives a
        // radius of 10. A path must not be empty.
        float nearest = glm::distance(point, path.front());
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Vec2 along = path[i] - path[i - 1], toPoint = point - path[i - 1];
            // Clamping to the segment gives round ends. Neighbouring points must differ, or this
            // divides zero by zero.
            const float part = Clamp01(glm::dot(toPoint, along) / glm::dot(along, along));
            nearest = std::min(nearest, glm::distance(toPoint, along * part));
        }
        return nearest - width / 2;
    }
};

Path Arc(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees) {
    constexpr int Steps = 48;
    Path path;
    // The counter is a float so that i / Steps is no whole-number division.
    for (float i = 0; i <= Steps; ++i) {
        const float angle = glm::radians(Lerp(fromDegrees, toDegrees, i / Steps));
        path.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return path;
}

std::vector<Stroke> Strokes() {
    return {
        {Arc({84, 80}, {58, 58}, 68, 382), 12, Teal},
        {{{125, 121}}, 20, Teal},
        {{{79, 75}}, 46, Teal},
        {Arc({216, 100}, {26, 20}, 30, 270)},
        {Arc({216, 60}, {28, 20}, 90, -155)},
        {Arc({313, 80}, {41, 41}, 0, 360)},
        {{{386, 40}, {386, 120}, {426, 62}, {466, 120}, {466, 40}}},
        {{{496, 40}, {534, 120}, {572, 40}}},
        {{{509, 64}, {559, 64}}},
    };
}

Color ColorAt(const std::vector<Stroke>& strokes, Vec2 point) {
    const Stroke& nearest = *std::ranges::min_element(strokes, {}, [&](auto& each) { return each.DistanceTo(point); });
    const float distance = nearest.DistanceTo(point);
    // Full up to the stroke's edge and gone 9 units outside it, which is 3.6 pixels.
    const float halo = 1 - glm::smoothstep(0.f, HaloWidth, distance);
    // One half on the edge, 1 at 1.25 units inside and 0 at 1.25 outside, so the edge is softened
    // over one pixel.
    const float coverage = 0.5f - distance / UnitsPerPixel;
    return Lerp(colors::Black.WithAlpha(halo * HaloOpacity), nearest.color.WithAlpha(Opacity), coverage);
}

} // namespace

Picture MakeLogo() {
    const std::vector<Stroke> strokes = Strokes();
    Picture logo({600, 64}, PixelFormat::RGBA32);
    const Vec2 center = Vec2(logo.GetSize()) / 2.f;
    for (int y = 0; y < logo.Height(); ++y)
        for (int x = 0; x < logo.Width(); ++x)
            logo.SetPixel(x, y, ColorAt(strokes, Middle + (Vec2(x, y) - center) * UnitsPerPixel));
    return logo;
}

} // namespace soma
