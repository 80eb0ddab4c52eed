/*
 * Registers the canvas component classes in two groups, of which the second is also marked as
 * implied.
 */
#include "engine/canvas/CanvasClasses.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/layout/FitInParent.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/canvas/layout/LayoutItem.h"
#include "engine/canvas/layout/UprightPlace.h"
#include "engine/canvas/text/Text.h"
#include "engine/canvas/text/Text3D.h"
#include "engine/scene/Template.h"

namespace soma {
namespace {

template <class... T>
void RegisterImplied() {
    // The whole pack is registered first; the fold then marks the classes one by one, from left to
    // right.
    RegisterClasses<T...>();
    (RegisterImpliedComponent(ClassOf<T>()), ...);
}

} // namespace

void RegisterCanvasClasses() {
    RegisterClasses<Canvas, CanvasScaler, FitInParent, Image, RawImage, Sprite, Text, Text3D>();
    // These can be brought in by their fields, as "alpha" does with a CanvasGroup.
    RegisterImplied<RectTransform, CanvasGroup, RectMask, LayoutGroup, LayoutItem, UprightPlace>();
}

} // namespace soma
