/*
 * Draws a camera's picture in a fixed order: background, opaque meshes, ghosts, blended things,
 * then outlines. `Paint` gathers what is in view into a `DrawList`, sorts it, and draws it either
 * into a multisampled buffer or straight into the target. Outlines follow the resolve and go into
 * the target, one highlighter at a time, by way of a shared mask. The steps work on the same GL
 * state, so they set what they need and go back to the defaults of `ResetDrawState`. Draws of
 * meshes also feed the counters and decide when a software driver is flushed.
 */
#include "engine/render/passes/CameraPainter.h"

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Highlighter.h"
#include "engine/render/Texture.h"

namespace soma {
namespace {

/// The more ghosts there are, the more lie behind one another: each gets fainter, so that the sum is never a fog.
float GhostOpacity(std::size_t count) {
    // With no ghosts this is 1, with 10 it is 2^-0.3 or about 0.81, and with 70 it is 8^-0.3 or
    // about 0.54.
    return std::pow(1 + static_cast<float>(count) / 10, -0.3f);
}

void Clear(GLbitfield buffers, Color color) {
    // A depth clear obeys the depth mask, which `ResetDrawState` leaves off. Without this line the
    // old depths would stay.
    glDepthMask(GL_TRUE);
    // Premultiplied, to suit the blend function: red at half alpha is stored as (0.5, 0, 0, 0.5).
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

} // namespace

void ResetDrawState() {
    glEnable(GL_BLEND);
    // The source is added whole, so shaders have to give colours already multiplied by their
    // alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
}

void Scissor(const Rect& rect, float margin) {
    // Rounds outwards to whole pixels: from 10.4 to 20.2 with a margin of 2 gives an origin of 8
    // and a size of 15. The test stays on until `ResetDrawState`.
    const Size origin(glm::floor(rect.min - margin));
    const Size size = Size(glm::ceil(rect.max + margin)) - origin;
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, size.x, size.y);
}

Rect CameraPainter::Paint(const Job& job) {
    ++mCounters.pictures;
    const View view = job.camera.ViewFor(job.size);
    DrawList list(view, Tolerance(job));
    // Walks a copy, so that the loop stays valid if the list of all drawables changes while one of
    // them is prepared.
    for (IWorldDrawable* drawable : std::vector(IWorldDrawable::All()))
        if (drawable->DrawnObject().IsOnLayers(job.camera.layers))
            list.Add(*drawable);
    // What a batch draws is left out here, or it would appear twice.
    for (const Renderer* renderer : Renderer::All())
        if (!renderer->drawnByBatch && renderer->Owner().IsOnLayers(job.camera.layers))
            list.Add(*renderer);
    list.Sort();

    (job.samples ? *job.samples : job.target).Bind(job.size);
    PaintBackground(job, view);
    PaintWorld(list, view, job.merged);
    ResetDrawState();
    if (job.samples)
        job.samples->ResolveInto(job.target);
    // Starts from the box round all that was listed, then grows by each outline. The background
    // does not count, which lets the compositor skip the smoothing of a picture that has nothing
    // else.
    Rect covered = ScreenRect(list.bounds, view);
    for (const Highlighter* highlighter : Highlighter::All())
        if (highlighter->CurrentColor().a > 0)
            covered = covered.Union(PaintOutline(*highlighter, job, view));
    return covered;
}

// In pixels. At zero `CoarsestLevel` stays at level 0, since its comparison is strict.
float CameraPainter::Tolerance(const Job& job) const {
    if (!mSettings.levelsOfDetail)
        return 0;
    // A draft merges its draws, which leaves time for levels nearly as fine as those of a fine picture. With 0.95
    // pixels its shading differed where a coarse level keeps the normals of a finely ridged surface.
    return job.samples ? 0.4f : 0.45f;
}

void CameraPainter::PaintBackground(const Job& job, const View& view) {
    const Camera& camera = job.camera;
    ResetDrawState();
    // A texture goes before the clear mode, whatever that is.
    if (!camera.backgroundTexture && camera.clear != ClearMode::Gradient) {
        const Color color = job.forScreen ? camera.backgroundColor.WithAlpha(1) : camera.backgroundColor;
        // `ClearMode::Depth` clears the colours too: each camera on the screen has a picture of
        // its own, and the compositor lays it over those beneath.
        return Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                     camera.clear == ClearMode::Color ? color : colors::Clear);
    }

    Clear(GL_DEPTH_BUFFER_BIT, colors::Clear);
    // The cover has to replace the old colours, which were not cleared, and not mix with them.
    glDisable(GL_BLEND);
    if (camera.backgroundTexture) {
        mBackdrop.Use();
        mBackdrop.Set("uShare", ShareThatCovers(camera.backgroundTexture->GetSize(), view));
        camera.backgroundTexture->Bind();
    } else {
        mGradient.Use();
        mGradient.Set("uColor", camera.backgroundColor);
    }
    mCover.Draw(0, 3);
}

void CameraPainter::PaintWorld(const DrawList& list, const View& view, MergedDraws* merged) {
    mSurfaces.Begin(view, mSettings.invertCulling);
    PaintOpaque(list, merged);
    // The count is of sub-meshes, not of objects, as the list has an item for each sub-mesh.
    const float ghostOpacity = GhostOpacity(list.ghosts.size());
    for (const DrawItem& item : list.ghosts)
        PaintMesh(item, *item.material, ghostOpacity);
    for (const DrawItem& item : list.blended) {
        if (!item.custom) {
            PaintMesh(item, *item.material);
            continue;
        }
        // A custom item may use programs and state of its own. It gets the defaults plus a depth
        // test, so that opaque meshes can hide it, and afterwards the surface painter has to begin
        // again.
        ResetDrawState();
        glEnable(GL_DEPTH_TEST);
        item.custom->Draw(view);
        ResetDrawState();
        mSurfaces.Begin(view, mSettings.invertCulling);
    }
}

void CameraPainter::PaintOpaque(const DrawList& list, MergedDraws* merged) {
    if (!merged) {
        for (const DrawItem& item : list.opaque)
            PaintMesh(item, *item.material);
        return;
    }
    for (const MergedDraws::Step& step : merged->Plan(list.opaque, MergeKeyOf)) {
        if (!step.merged) {
            PaintMesh(*step.item, *step.item->material);
            continue;
        }
        mSurfaces.DrawMerged(*step.merged, step.meshToWorld, *step.item);
        // One draw, but it counts all the meshes that went into it.
        Count(step.items, step.triangles);
    }
}

// The material is passed apart from the item so that an outline can draw the same items as
// silhouettes. Not for custom items: they have no mesh to count triangles of.
void CameraPainter::PaintMesh(const DrawItem& item, const Material& material, float opacity) {
    mSurfaces.Draw(item, material, opacity);
    Count(1, item.TriangleCount());
}

void CameraPainter::Count(std::size_t meshes, std::uint32_t triangles) {
    ++mCounters.draws;
    mCounters.meshes += static_cast<std::int64_t>(meshes);
    mCounters.triangles += triangles;

    // A software driver transforms vertices on this thread and fills pixels on others, but only once it is flushed.
    // Small batches keep both at work, and keep its queue of triangles small.
    constexpr int TrianglesPerBatch = 50000;
    // Carries over between pictures. Three draws of 20000 triangles flush at the third, with
    // 60000, and the count starts again from zero.
    mUnflushedTriangles += triangles;
    if (gl::ContextScope::IsSoftware() && mUnflushedTriangles >= TrianglesPerBatch) {
        glFlush();
        mUnflushedTriangles = 0;
    }
}

Rect CameraPainter::PaintOutline(const Highlighter& highlighter, const Job& job, const View& view) {
    DrawList list(view, Tolerance(job));
    Bounds bounds;
    std::size_t standIns = 0;
    for (const Renderer* renderer : highlighter.Owner().GetAllInChildren<Renderer>()) {
        if (!renderer->IsRunning() || !renderer->Owner().IsOnLayers(job.camera.layers))
            continue;
        if (const Renderer* batch = renderer->drawnByBatch ? renderer->batch.Get() : nullptr) {
            // Outlined as the batch draws it, which is not quite as its own mesh would be.
            MeshData drawn = batch->OutlineOf(*renderer, view);
            if (drawn.indices.empty())
                continue;
            // The pool grows only when this outline needs more meshes than any before. Items keep
            // pointers to these meshes, which stay put when the vector grows because it holds them
            // by `unique_ptr`.
            if (standIns == mStandIns.size())
                mStandIns.push_back(std::make_unique<Mesh>());
            Mesh& mesh = *mStandIns[standIns++];
            mesh.SetData(std::move(drawn));
            const Mat4 meshToWorld = batch->MeshToWorld();
            bounds.Include(mesh.LocalBounds().Transformed(meshToWorld));
            // These items bypass `DrawList::Add`, so they are drawn at level 0 without a test
            // against the view, and empty sub-meshes must be left out here.
            for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh)
                if (mesh.Data().subMeshes[subMesh].levels[0].indexCount > 0)
                    list.opaque.push_back({.renderer = batch,
                                           .mesh = &mesh,
                                           .subMesh = subMesh,
                                           .material = &batch->MaterialFor(subMesh),
                                           .meshToWorld = meshToWorld});
            continue;
        }
        list.Add(*renderer);
        bounds.Include(renderer->WorldBounds());
    }
    const Rect area = ScreenRect(bounds, view);
    if (area.IsEmpty())
        return {};

    static const Material silhouette(Shader::Overlay);
    // A picture 1080 pixels high gets 5.4 pixels; below a height of 600 it stays at 3.
    const float radius = std::max(static_cast<float>(view.size.y) / 200, 3.f);
    mMask.Bind(view.size);
    // Wider than the area of the outline pass below, which reaches one radius out and is given
    // that radius for its work. Remains of an earlier mask must not lie within its reach.
    Scissor(area, 2 * radius + 2);
    Clear(GL_COLOR_BUFFER_BIT, colors::Clear);
    mSurfaces.Begin(view, mSettings.invertCulling);
    // The list is not sorted, as all items share one material.
    for (const auto* pass : {&list.opaque, &list.ghosts, &list.blended})
        for (const DrawItem& item : *pass)
            PaintMesh(item, silhouette);

    job.target.Bind(view.size);
    ResetDrawState();
    Scissor(area, radius);
    mOutline.Use();
    mOutline.Set("uColor", highlighter.CurrentColor());
    // As a share of the picture: 5.4 pixels of 1920 x 1080 become about 0.0028 and 0.005.
    mOutline.Set("uRadius", radius / Vec2(view.size));
    mMask.Colors().Bind();
    mCover.Draw(0, 3);
    ResetDrawState();
    // May reach past the edges of the picture; the compositor cuts it to the area that it
    // composes.
    return {area.min - radius, area.max + radius};
}

} // namespace soma
