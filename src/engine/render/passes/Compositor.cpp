/*
 * Keeps a picture for each camera and draws it again when the fingerprint of its sight changes or
 * a draft is due to become fine. `Refresh` has to run before `Compose`: it brings the pictures up
 * to date and lists those on the screen, which `Compose` then lays from the bottom up. Cameras
 * with a target texture draw into that and are not placed. `Render` draws at once, apart from the
 * kept pictures.
 */
#include "engine/render/passes/Compositor.h"

#include <GLES3/gl3.h>

#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/Texture.h"

namespace soma {
namespace {

/// Longer than the pauses within a drag, which a fine picture would hold up.
constexpr double RestBeforeFinePicture = 0.2;

} // namespace

Compositor::Compositor(const RenderSettings& settings, RenderCounters& counters)
    : mSettings(settings), mPainter(settings, counters) {}

void Compositor::Refresh(Fingerprint& screen, bool finish) {
    std::vector<Camera*> cameras = Camera::All();
    // Textures first, as the screen may show them.
    std::ranges::stable_partition(cameras, [](const Camera* camera) { return camera->targetTexture != nullptr; });
    // Cleared before layers are erased, since its entries point into `mLayers`. Layers added later
    // do not move the others, as a map keeps its elements in place.
    mPlaced.clear();
    const auto isGone = [&](const auto& entry) { return std::ranges::find(cameras, entry.first) == cameras.end(); };
    std::erase_if(mLayers, isGone);
    std::erase_if(mSights, isGone);

    for (const Camera* camera : cameras) {
        const Rect pixels = camera->PixelRect();
        const std::optional<std::uint64_t> seen = FingerprintOfSight(*camera, mSights[camera]);
        // A wholly transparent picture adds nothing to the screen, but a target texture still has
        // to be redrawn, or it would keep what it last showed.
        if (pixels.IsEmpty() || (!seen && !camera->targetTexture))
            continue;
        Fingerprint sight;
        // These settings alter the picture even when the world stands still.
        sight.Add(seen.value_or(0), mSettings.quality, mSettings.levelsOfDetail, mSettings.invertCulling);
        // Another target has to be drawn into even if the sight is the same.
        sight.Add(camera->targetTexture.get());

        Layer& layer = mLayers[camera];
        if (camera->targetTexture) {
            RefreshTarget(*camera, layer, sight.Value());
        } else {
            RefreshLayer(*camera, layer, sight.Value(), finish);
            mPlaced.push_back({&layer, pixels, camera->clear != ClearMode::Depth || camera->backgroundTexture});
        }
        // The revision stands for the contents and the rectangle for the place, so a picture that
        // only moves changes the screen too.
        screen.Add(layer.revision, pixels);
    }
}

void Compositor::RefreshLayer(const Camera& camera, Layer& layer, std::uint64_t sight, bool finish) {
    const bool changed = std::exchange(layer.sight, sight) != sight;
    if (changed)
        layer.changedAt = Clock::UnscaledTime();
    // After a change at 10.0 seconds a fine picture may come from 10.2 on; each further change
    // starts the wait anew.
    const bool rests = Clock::UnscaledTime() - layer.changedAt >= RestBeforeFinePicture;
    const bool fine = mSettings.quality == Quality::Automatic ? !mContext.IsSoftware() || rests || finish
                                                              : mSettings.quality == Quality::Fine;
    // With an unchanged sight the one reason to draw is to turn a draft into a fine picture.
    if (!changed && (layer.isFine || !fine))
        return;
    layer.drawn =
        mPainter.Paint({camera, Size(camera.PixelRect().Extent()), layer.picture, fine ? &layer.samples : nullptr, true,
                        fine || !mSettings.levelsOfDetail ? nullptr : &layer.merged});
    layer.isFine = fine;
    layer.revision = NewRevision();
}

void Compositor::RefreshTarget(const Camera& camera, Layer& layer, std::uint64_t sight) {
    RenderTexture& target = *camera.targetTexture;
    // The revision shows whether something else has changed the texture since, which calls for a
    // new picture as well.
    if (std::exchange(layer.sight, sight) == sight && layer.revision == target.Revision())
        return;
    mPainter.Paint({camera, target.GetSize(), target.EditSurface(), &layer.samples, false});
    // Read after painting, because `EditSurface` counts as a change. An earlier value would not
    // match the next time, and the texture would be drawn in every refresh.
    layer.revision = target.Revision();
}

bool Compositor::AwaitsFinePicture() const {
    const auto isDraft = [](const Placed& placed) { return !placed.layer->isFine; };
    // With a fixed quality a draft is final, so nothing is awaited.
    return mSettings.quality == Quality::Automatic && std::ranges::any_of(mPlaced, isDraft);
}

void Compositor::Compose(Size screen, const Rect& area) {
    ResetDrawState();
    Scissor(area, 0);
    const Rect whole{{0, 0}, Vec2(screen)};
    // Clearing can be left out only where the lowest picture is opaque and fills the whole screen.
    if (mPlaced.empty() || !mPlaced.front().isOpaque || mPlaced.front().pixels != whole) {
        glClearColor(Camera::Slate.r / 2, Camera::Slate.g / 2, Camera::Slate.b / 2, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Placed& placed : mPlaced)
        Lay(placed, area);
    // `Lay` moves the viewport for each picture, so it is put back here.
    glViewport(0, 0, screen.x, screen.y);
    ResetDrawState();
}

void Compositor::Lay(const Placed& placed, const Rect& area) {
    const auto& [layer, pixels, isOpaque] = placed;
    const Size origin(pixels.min), size(pixels.Extent());
    glViewport(origin.x, origin.y, size.x, size.y);
    layer->picture.Colors().Bind();
    const auto cover = [&](gl::Program& program) {
        program.Use();
        program.Set("uPixel", 1.f / Vec2(size));
        mCover.Draw(0, 3);
    };
    if (!isOpaque) {
        glEnable(GL_BLEND);
        cover(layer->isFine ? mCopy : mSmooth);
        return;
    }
    // In software a copy costs a third of the smoothing. Where there is only the background, smoothing changes
    // nothing.
    layer->picture.CopyInto(origin);
    if (layer->isFine || layer->drawn.IsEmpty())
        return;
    // From the picture's pixels to the screen's, with one pixel more on each side for softened
    // edges. Drawn from 10.5 to 20.5 in a picture placed at 100, this gives 109.5 to 121.5,
    // rounded outwards to 109 and 122.
    const Rect smoothed = Rect{layer->drawn.min + pixels.min - 1.f, layer->drawn.max + pixels.min + 1.f};
    const Rect within = Rect{glm::floor(smoothed.min), glm::ceil(smoothed.max)}.Intersection(area);
    if (!within.IsEmpty()) {
        // The smoothed pixels replace the copied ones beneath them.
        glDisable(GL_BLEND);
        Scissor(within, 0);
        cover(mSmooth);
    }
    // The next picture needs the full area again.
    Scissor(area, 0);
}

void Compositor::Render(const Camera& camera, RenderTexture& target) {
    gl::Framebuffer samples(Samples);
    // A size of zero is raised to one pixel. If the texture is also some camera's target, its new
    // revision makes `RefreshTarget` draw it again.
    mPainter.Paint({camera, glm::max(target.GetSize(), 1), target.EditSurface(), &samples, false});
}

} // namespace soma
