/*
 * Projects the bounds of a model's renderers to the screen, then measures the box they fill there.
 */
#include "support/Framing.h"

#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace soma::test {

Framing Framing::Of(SceneObject& root) {
    // Starts inside out, so that the first point sets both corners. With no renderer it stays so,
    // and Covered() gives 0.
    Framing framing{Vec2(1e9f), Vec2(-1e9f)};
    for (const Renderer* renderer : root.GetAllInChildren<Renderer>())
        for (int corner = 0; corner < 8; ++corner) {
            const Bounds box = renderer->WorldBounds();
            // Each bit of the number picks the far or near side of one axis: corner 5 is the
            // greatest x, the least y and the greatest z.
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec2 seen(Camera::Main()->WorldToScreenPoint(point));
            framing.low = glm::min(framing.low, seen);
            framing.high = glm::max(framing.high, seen);
        }
    return framing;
}

float Framing::Share() const {
    const Vec2 share = (high - low) / Vec2(Screen::Extent());
    return std::max(share.x, share.y);
}

int Framing::Covered() const {
    const Vec2 screen(Screen::Extent());
    int covered = 0;
    for (float y = low.y; y <= high.y; y += 4)
        for (float x = low.x; x <= high.x; x += 4)
            covered += x < 0 || y < 0 || x > screen.x || y > screen.y || !Canvas::AllHitsAt({x, y}).empty();
    return covered;
}

} // namespace soma::test
