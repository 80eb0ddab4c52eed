/*
 * Decides each frame whether the screen must be drawn and how much of it. A frame prepares the
 * overlay, hashes what the cameras show, and then composes either everything straight into the
 * window or just the overlay's changed area into a kept framebuffer that is copied on. Reading the
 * screen back goes through the same composing step, with a framebuffer of its own.
 */
#include "engine/render/FrameRenderer.h"

#include <GLES3/gl3.h>

#include "engine/render/Fingerprint.h"
#include "engine/render/Texture.h"
#include "engine/render/passes/CameraPainter.h"
#include "engine/render/passes/Compositor.h"

namespace soma {
namespace {

FrameRenderer* current = nullptr;

} // namespace

FrameRenderer::FrameRenderer(Size screen, bool hasContext)
    : mScreen(screen),
      mCompositor(hasContext ? std::make_unique<Compositor>(settings, mCounters) : nullptr),
      mDrawn(hasContext ? std::make_unique<gl::Framebuffer>() : nullptr) {
    current = this;
}

FrameRenderer::~FrameRenderer() {
    current = nullptr;
}

FrameRenderer& FrameRenderer::Current() {
    if (!current)
        throw std::logic_error("no application is running");
    return *current;
}

void FrameRenderer::SetOverlay(IScreenOverlay* overlay) {
    mOverlay = overlay;
    // The overlay is not part of the hash, so setting or removing one has to force the next frame.
    Invalidate();
}

bool FrameRenderer::DrawFrame() {
    const bool overlayChanged = mOverlay && mOverlay->Prepare(mScreen);
    if (!mCompositor) {
        mSettled = !overlayChanged;
        return false;
    }

    Fingerprint screen;
    screen.Add(mScreen);
    mCompositor->Refresh(screen, false);
    // Stores the new hash while comparing it with the last. The size went in first, so a resize
    // alone counts as a change.
    const bool screenChanged = std::exchange(mScreenFingerprint, screen.Value()) != screen.Value();
    const bool changed = screenChanged || overlayChanged;
    mSettled = !changed && !mCompositor->AwaitsFinePicture();
    if (!changed)
        return false;
    const Rect whole{{0, 0}, Vec2(mScreen)};
    const std::optional<Rect> overlay = mOverlay ? mOverlay->ChangedArea() : std::nullopt;
    if (screenChanged || !overlay) {
        // A screen that changes everywhere, as while the model turns, goes straight into the window.
        Count(whole);
        // This frame bypasses `mDrawn`, which is now out of date; the next partial frame must fill
        // it whole.
        mIsKept = false;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Compose(whole);
        return true;
    }
    const Rect area = mIsKept ? overlay->Intersection(whole) : whole;
    // A change wholly off the screen draws nothing, though the frame still counts as unsettled.
    if (area.IsEmpty())
        return false;
    Count(area);
    mDrawn->Bind(mScreen);
    Compose(area);
    mIsKept = true;
    // What the window lacks is copied from the finished screen.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, mScreen.x, mScreen.y);
    // The scissor also clips the blit. A window that does not keep its pixels gets the whole
    // picture.
    if (mWindowKeepsPixels)
        Scissor(area, 0);
    mDrawn->CopyInto({0, 0});
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void FrameRenderer::Count(const Rect& area) {
    const Size size(area.Extent());
    ++mCounters.screens;
    mCounters.screenPixels += std::int64_t{size.x} * size.y;
}

void FrameRenderer::Compose(const Rect& area) {
    mCompositor->Compose(mScreen, area);
    if (!mOverlay)
        return;
    Scissor(area, 0);
    mOverlay->Draw(mScreen);
    glDisable(GL_SCISSOR_TEST);
}

Picture FrameRenderer::ReadScreen() {
    if (!mCompositor)
        return Picture(mScreen, PixelFormat::RGBA32, colors::Black);
    // The window's own pixels are undefined after a swap, so the screen is put together once more.
    Fingerprint unused;
    // The hash is thrown away, so reading does not affect what the next `DrawFrame` compares with.
    mCompositor->Refresh(unused, true);
    gl::Framebuffer copy;
    copy.Bind(mScreen);
    Compose({{0, 0}, Vec2(mScreen)});
    return Picture(mScreen, PixelFormat::RGBA32, copy.ReadPixels());
}

Picture FrameRenderer::ReadWindow() const {
    Bytes pixels(std::size_t{4} * mScreen.x * mScreen.y);
    if (mCompositor) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, mScreen.x, mScreen.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    return Picture(mScreen, PixelFormat::RGBA32, std::move(pixels));
}

void FrameRenderer::Render(const Camera& camera, RenderTexture& target) {
    if (mCompositor)
        mCompositor->Render(camera, target);
}

} // namespace soma
