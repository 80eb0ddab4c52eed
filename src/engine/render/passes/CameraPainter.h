#pragma once

#include "engine/render/FrameRenderer.h"
#include "engine/render/passes/MergedDraws.h"
#include "engine/render/passes/SurfacePainter.h"

namespace soma {

class Highlighter;

/// Sets the state that `Drawables.h` promises, with the depth test off.
void ResetDrawState();
/// Turns the scissor test on for `rect` and `margin` pixels round it.
void Scissor(const Rect& rect, float margin);

/// Draws one camera's picture: background, opaque meshes, ghosts, blended things and outlines.
class CameraPainter {
public:
    struct Job {
        const Camera& camera;
        Size size;
        gl::Framebuffer& target;
        /// Multisampled, for a fine picture; null for a draft.
        gl::Framebuffer* samples;
        /// A background colour's alpha means nothing there.
        bool forScreen;
        /// What a draft merged the last time, kept by the caller from one picture to the next. Null draws each
        /// part by itself.
        MergedDraws* merged = nullptr;
    };

    CameraPainter(const RenderSettings& settings, RenderCounters& counters)
        : mSettings(settings), mCounters(counters) {}

    /// Gives the pixels in which it drew more than the background.
    Rect Paint(const Job& job);

private:
    void PaintBackground(const Job& job, const View& view);
    void PaintWorld(const DrawList& list, const View& view, MergedDraws* merged);
    void PaintOpaque(const DrawList& list, MergedDraws* merged);
    /// Gives the pixels that it drew in.
    Rect PaintOutline(const Highlighter& highlighter, const Job& job, const View& view);
    void PaintMesh(const DrawItem& item, const Material& material, float opacity = 1);
    void Count(std::size_t meshes, std::uint32_t triangles);
    float Tolerance(const Job& job) const;

    const RenderSettings& mSettings;
    RenderCounters& mCounters;
    SurfacePainter mSurfaces;
    gl::Geometry mCover;
    gl::Program mGradient{"Cover", "Background", ""};
    gl::Program mBackdrop{"Cover", "Background", "PICTURE"};
    gl::Program mOutline{"Cover", "Outline", ""};
    gl::Framebuffer mMask;
    /// What batches draw for the renderers in an outline, kept for the next outline.
    std::vector<std::unique_ptr<Mesh>> mStandIns;
    std::int64_t mUnflushedTriangles = 0;
};

} // namespace soma
