#include "camera/ScreenClearance.h"

#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/scene/SceneObject.h"

namespace soma {
namespace {

/// Of the half-sides: about 16 pixels at 1280 x 720.
constexpr float Margin = 0.045f;
/// However crowded the screen, the model keeps this much of it.
constexpr float Least = 0.45f;
/// Probes on each side of the centre, so that a button of 48 pixels at 1280 x 720 is not missed.
constexpr int Steps = 24;

} // namespace

float ScreenClearance() {
    const Vec2 half = Vec2(Screen::Extent()) / 2.f;
    if (half.x < 1 || half.y < 1)
        return 1;
    std::vector<const SceneObject*> overlays;
    for (const CanvasHit& hit : Canvas::AllHitsAt(half))
        overlays.push_back(&hit.graphic->Owner());
    const auto isPanel = [&](const CanvasHit& hit) {
        return std::ranges::none_of(
            overlays, [&](const SceneObject* overlay) { return hit.graphic->Owner().IsWithin(*overlay); });
    };

    float clear = 1;
    for (int row = -Steps; row <= Steps; ++row)
        for (int column = -Steps; column <= Steps; ++column) {
            const Vec2 share = Vec2(column, row) / float(Steps);
            const float reach = std::max(std::abs(share.x), std::abs(share.y));
            if (reach >= clear)
                continue;
            for (const CanvasHit& hit : Canvas::AllHitsAt(half + share * half))
                if (isPanel(hit)) {
                    clear = reach;
                    break;
                }
        }
    return std::max(clear - Margin, Least);
}

} // namespace soma
