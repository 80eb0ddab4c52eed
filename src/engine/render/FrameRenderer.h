#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"

namespace soma {

class Camera;
class Compositor;
class IScreenOverlay;
class Picture;
class RenderTexture;
namespace gl {
class Framebuffer;
}

enum class Quality {
    Automatic, ///< Fine on a graphics card. In software, drafts while things move and one fine picture once they rest.
    Draft,     ///< Edges are smoothed by a filter.
    Fine,      ///< Multisampled, and with finer levels of detail.
};

struct RenderSettings {
    Quality quality = Quality::Automatic;
    bool levelsOfDetail = true;
    /// Culls front faces in place of back faces, for a projection that mirrors.
    bool invertCulling = false;
};

/// Totals since the start.
struct RenderCounters {
    std::int64_t screens = 0; ///< Frames in which the screen was drawn.
    /// Pixels of the screen that were drawn again: a change in a small part of the overlay draws only that part.
    std::int64_t screenPixels = 0;
    std::int64_t pictures = 0; ///< Times that a camera drew the world.
    std::int64_t meshes = 0;
    /// Calls that drew meshes. A draft that merges meshes needs fewer.
    std::int64_t draws = 0;
    std::int64_t triangles = 0;
};

/// Draws the screen: each camera's picture, kept until something in it changes, and the overlay on top. There is one
/// at a time, and it lives within the GL context, if there is one.
class FrameRenderer {
public:
    /// Without a context nothing is drawn, but cameras know the screen's size and the overlay is prepared.
    FrameRenderer(Size screen, bool hasContext);
    FrameRenderer(const FrameRenderer&) = delete;
    ~FrameRenderer();

    /// Throws when there is no application.
    static FrameRenderer& Current();

    Size ScreenSize() const { return mScreen; }
    void SetScreenSize(Size size) { mScreen = size; }
    /// Null for none. The overlay must outlive its use.
    void SetOverlay(IScreenOverlay* overlay);

    /// Once a frame. False if the screen would look as it does: then nothing was drawn, and there must be no swap.
    bool DrawFrame();
    /// The window has lost its content: the next frame draws the screen, from the pictures that are kept.
    void Invalidate() { mScreenFingerprint = 0; }
    /// Whether the window still holds the last frame's pixels when the next one is drawn, as one that is never shown
    /// does; then a frame copies only what changed into it.
    void SetWindowKeepsPixels(bool keeps) { mWindowKeepsPixels = keeps; }
    /// The last frame drew nothing, and no fine picture is still to come.
    bool IsSettled() const { return mSettled; }

    /// The screen with the overlay, as opaque RGBA: fine unless the settings ask for drafts. It works at any time, but
    /// only at the end of a frame are the overlay and the cameras sure to agree.
    Picture ReadScreen();
    /// What the window holds: after a swap, that is defined only for a window that keeps its pixels.
    Picture ReadWindow() const;
    /// See `Camera::Render`.
    void Render(const Camera& camera, RenderTexture& target);

    const RenderCounters& Counters() const { return mCounters; }

    RenderSettings settings;

private:
    /// Into the bound target, within `area`.
    void Compose(const Rect& area);
    void Count(const Rect& area);

    Size mScreen;
    IScreenOverlay* mOverlay = nullptr;
    std::uint64_t mScreenFingerprint = 0;
    bool mSettled = false;
    bool mWindowKeepsPixels = false;
    RenderCounters mCounters;
    std::unique_ptr<Compositor> mCompositor; ///< Null without a context.
    /// The finished screen, of which a frame draws again only the part that changed, when `mIsKept`.
    std::unique_ptr<gl::Framebuffer> mDrawn;
    bool mIsKept = false;
};

} // namespace soma
