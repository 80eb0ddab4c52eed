#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/View.h"

// How the canvas kit gets its pictures in. `Draw` finds the target and viewport set, blending on for premultiplied
// alpha (ONE, ONE_MINUS_SRC_ALPHA), and face culling, scissoring and depth writes off. It may change any state but the
// target and the viewport.
namespace soma {

class SceneObject;

/// What lies over all cameras.
class IScreenOverlay {
public:
    virtual ~IScreenOverlay() = default;

    /// Once a frame, before the cameras draw: whether it would now look different.
    virtual bool Prepare(Size screen) = 0;
    /// Where the last `Prepare` that gave true saw a change, in pixels from the bottom left; none for anywhere. Only
    /// that part of the screen is drawn again.
    virtual std::optional<Rect> ChangedArea() const { return std::nullopt; }
    /// Draws what was last prepared, with the depth test off. It is called any number of times for one `Prepare`.
    virtual void Draw(Size screen) = 0;
};

/// Something blended in the world that draws itself, sorted among the blended meshes.
class IWorldDrawable {
public:
    virtual ~IWorldDrawable() = default;

    /// It must be removed before it is destroyed.
    static void Add(IWorldDrawable& drawable);
    static void Remove(IWorldDrawable& drawable);
    static const std::vector<IWorldDrawable*>& All();

    /// Its layer says which cameras see it, and nothing is drawn while it is collapsed.
    virtual const SceneObject& DrawnObject() const = 0;
    /// Called at least once before each `Draw`. Gives a number that differs whenever the look does; the pose of
    /// `DrawnObject` is already taken care of.
    virtual std::uint64_t Prepare() = 0;
    virtual Bounds DrawnBounds() const = 0;
    /// See `Renderer::sortingOrder`.
    virtual int DrawOrder() const { return 0; }
    /// The depth test is on.
    virtual void Draw(const View& view) = 0;
};

} // namespace soma
