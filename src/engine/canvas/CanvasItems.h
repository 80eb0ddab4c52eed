#pragma once

#include <span>
#include <vector>

#include "engine/canvas/graphics/Painter.h"

namespace soma {

class Canvas;
class Graphic;
class SceneObject;

/// What an object inherits from those above it on its canvas. Drawing and hitting both go by it, so they agree.
struct CanvasContext {
    /// The nearest canvas.
    const Canvas* canvas = nullptr;
    /// The space of the canvas is pixels on the screen, and that of the root's object in the world.
    Mat4 toCanvas;
    /// In the object's space.
    Rect rect;
    /// In the space of the canvas.
    Rect clip = Painter::Everywhere;
    float alpha = 1;
    bool takesPointer = true;

    /// None when the object is inactive, collapsed or on no running canvas.
    static std::optional<CanvasContext> Of(const SceneObject& object);
};

struct CanvasItem {
    Graphic* graphic;
    CanvasContext context;
};

/// The running graphics of these root canvases, from back to front.
std::vector<CanvasItem> ItemsOf(std::span<const Canvas* const> roots);
/// The same for all screen canvases.
std::vector<CanvasItem> ScreenItems();
void PaintItems(Painter& painter, std::span<const CanvasItem> items);

} // namespace soma
