#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/RectTransform.h"

namespace soma {

class Camera;
class Graphic;

enum class CanvasSpace {
    Screen,
    World,
    /// That of the canvas it will be put in: for a window that has a sort order of its own.
    Inherit
};

struct CanvasHit {
    Graphic* graphic = nullptr;
    Vec3 worldPoint;
    /// Along the event camera's ray to the canvas; 0 on a screen canvas.
    float distance = 0;
};

/// Draws the graphics below it, parents before children and in sibling order.
///
/// A screen canvas covers the screen, and world positions on it are pixels. A world canvas is a rectangle in the scene,
/// read along its +z. A canvas inside another only lifts its part out of the order and out of the masks above it, to be
/// drawn and hit by its own `sortOrder`.
class Canvas final : public Component {
public:
    Canvas();
    ~Canvas() override;

    CanvasSpace space = CanvasSpace::Screen;
    /// Higher is in front. Screen canvases lie in front of all world canvases.
    int sortOrder = 0;
    /// Whether the pointer can hit anything on it.
    bool takesPointer = true;
    /// Through which a world canvas is pointed at; the main camera when null.
    Handle<Camera> eventCamera;

    /// The outermost canvas at or above the object.
    static Canvas* RootOf(const SceneObject& object);
    /// The running canvases that lie in no other, in the order they were enabled.
    static std::vector<Canvas*> Roots();

    /// Pixels to a canvas unit, as the root's `CanvasScaler` gives it; else 1.
    float ScaleFactor() const;
    /// Where a pixel meets the plane of an object on this canvas, in world space.
    std::optional<Vec3> ScreenToWorld(Vec2 screenPoint, const SceneObject& plane) const;
    /// None behind the event camera.
    std::optional<Vec2> WorldToScreen(Vec3 worldPoint) const;
    /// The box in pixels around an object's rectangle. Empty when it is collapsed or reaches behind the camera.
    Rect ScreenRectOf(const SceneObject& object) const;

    /// The graphics under a pixel that take the pointer, topmost first, those of inner canvases included. What is
    /// masked, collapsed or in a group that lets the pointer through is left out; transparency makes no difference.
    std::vector<CanvasHit> HitsAt(Vec2 screenPoint) const;
    /// The same over all canvases.
    static std::vector<CanvasHit> AllHitsAt(Vec2 screenPoint);
    /// The pixels that an object's rectangle takes, less what masks and the screen's edges cut off. Empty when the
    /// object is inactive, collapsed, faded out by a group or on no running canvas.
    static Rect VisibleRect(const SceneObject& object);

    /// Sizes a screen canvas to the screen. The frame does this; the scaler does it at once.
    void FitToScreen();

    void Describe(Fields& fields) override;

protected:
    void Enabled() override;
    void LateUpdate() override;
    void Disabled() override;

private:
    class Painting;

    bool IsRoot() const { return RootOf(Owner()) == this; }
    void OfferToCameras();
    bool IsInWorld() const;
    /// Only for a canvas in the world.
    Camera* PointingCamera() const;
    Rect OnScreen(const Rect& rect, const Mat4& toWorld) const;

    std::unique_ptr<Painting> mPainting;
};

} // namespace soma
