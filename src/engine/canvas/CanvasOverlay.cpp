#include "engine/canvas/CanvasOverlay.h"

#include "engine/app/Screen.h"
#include "engine/canvas/CanvasItems.h"
#include "engine/canvas/graphics/Survey.h"
#include "engine/canvas/graphics/Tessellator.h"

namespace soma {

bool CanvasOverlay::Prepare(Size) {
    if (!Screen::CanDraw())
        return false;
    const auto items = ScreenItems();
    Survey survey;
    PaintItems(survey, items);
    if (std::exchange(mLook, survey.Look()) == survey.Look())
        return false;
    mList.Clear();
    Tessellator tessellator(mList);
    PaintItems(tessellator, items);
    return true;
}

void CanvasOverlay::Draw(Size screen) {
    mList.Draw(Pose{.position = {-1, -1, 0}, .scale = Vec3(2.f / Vec2(screen), 0)}.Matrix());
}

} // namespace soma
