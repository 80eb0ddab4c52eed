#include "engine/render/FrameRenderer.h"

#include <GLES3/gl3.h>

#include "engine/render/Fingerprint.h"
#include "engine/render/Texture.h"
#include "engine/render/passes/Compositor.h"

namespace soma {
namespace {

FrameRenderer* current = nullptr;

} // namespace

FrameRenderer::FrameRenderer(Size screen, bool hasContext)
    : mScreen(screen), mCompositor(hasContext ? std::make_unique<Compositor>(settings, mCounters) : nullptr) {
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
    const bool changed = std::exchange(mScreenFingerprint, screen.Value()) != screen.Value() || overlayChanged;
    mSettled = !changed && !mCompositor->AwaitsFinePicture();
    if (changed) {
        ++mCounters.screens;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Compose();
    }
    return changed;
}

void FrameRenderer::Compose() {
    mCompositor->Compose(mScreen);
    if (mOverlay)
        mOverlay->Draw(mScreen);
}

Picture FrameRenderer::ReadScreen() {
    if (!mCompositor)
        return Picture(mScreen, PixelFormat::RGBA32, colors::Black);
    // The window's own pixels are undefined after a swap, so the screen is put together once more.
    Fingerprint unused;
    mCompositor->Refresh(unused, true);
    gl::Framebuffer copy;
    copy.Bind(mScreen);
    Compose();
    return Picture(mScreen, PixelFormat::RGBA32, copy.ReadPixels());
}

void FrameRenderer::Render(const Camera& camera, RenderTexture& target) {
    if (mCompositor)
        mCompositor->Render(camera, target);
}

} // namespace soma
