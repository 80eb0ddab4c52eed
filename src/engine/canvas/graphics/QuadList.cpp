/*
 * Collects quads into batches that share a brush, then draws each batch with one call. Add finds
 * or opens a batch, and Draw uploads all of them into one vertex and index buffer if anything was
 * added since the last upload. The list can therefore be drawn repeatedly, with different
 * matrices, without being filled again.
 */
#include "engine/canvas/graphics/QuadList.h"

#include <utility>

#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/render/Texture.h"

namespace soma {
namespace {

constexpr std::array<std::uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

gl::Program& ProgramOf(QuadList::Shader shader) {
    using gl::Program;
    // Built at the first call and then shared by all lists. The order must match the Shader enum,
    // whose value is the index.
    static std::array programs{Program("canvas", "FLAT"), Program("canvas", "BOX"), Program("canvas", "SHADOW"),
                               Program("canvas", "PICTURE"), Program("canvas", "GLYPH")};
    return programs[std::to_underlying(shader)];
}

} // namespace

void QuadList::Clear() {
    mBatches.clear();
    mIsUploaded = false;
}

void QuadList::Add(const Brush& brush, const Quad& quad) {
    Bounds bounds;
    for (const Vertex& vertex : quad)
        bounds.Include(vertex.position);
    const Rect box{bounds.min, bounds.max};
    Batch& batch = BatchFor(brush, box);
    batch.quads.push_back(quad);
    batch.boxes.push_back(box);
    mIsUploaded = false;
}

void QuadList::Draw(const Mat4& toClip) {
    if (mBatches.empty())
        return;
    if (!std::exchange(mIsUploaded, true))
        Upload();
    // Counted in indices. It relies on Upload joining the batches in this same order: after a
    // batch of 3 quads the next one starts at 18.
    std::size_t first = 0;
    for (const Batch& batch : mBatches) {
        const auto& [shader, texture, page] = batch.brush;
        gl::Program& program = ProgramOf(shader);
        program.Use();
        program.Set("uToClip", toClip);
        if (texture) {
            texture->Bind();
            program.Set("uPremultiplied", dynamic_cast<const RenderTexture*>(texture.get()) ? 1.f : 0.f);
        }
        if (page)
            page->Bind();
        const std::size_t count = batch.quads.size() * QuadIndices.size();
        mGeometry.Draw(first, count);
        first += count;
    }
}

QuadList::Batch& QuadList::BatchFor(const Brush& brush, const Rect& box) {
    // A quad may join an earlier batch if nothing that would then be drawn after it touches it.
    constexpr std::size_t MostPassed = 2000;
    std::size_t passed = 0;
    for (auto batch = mBatches.rbegin(); batch != mBatches.rend(); ++batch) {
        // Compared before the overlap test, because a quad appended to its own batch is still
        // drawn after the quads already there.
        if (batch->brush == brush)
            return *batch;
        // Limits the search for each quad. The count grows before the boxes are tested, so a batch
        // that exceeds the limit is not scanned at all.
        passed += batch->boxes.size();
        const auto touches = [&](const Rect& other) { return !other.Intersection(box).IsEmpty(); };
        if (passed > MostPassed || std::any_of(batch->boxes.rbegin(), batch->boxes.rend(), touches))
            break;
    }
    return mBatches.emplace_back(brush);
}

void QuadList::Upload() {
    using gl::Component;
    static constexpr gl::Attribute Attributes[] = {{0, 3, Component::Float, offsetof(Vertex, position)},
                                                   {1, 2, Component::Float, offsetof(Vertex, uv)},
                                                   {2, 2, Component::Float, offsetof(Vertex, fromCenter)},
                                                   {3, 4, Component::Float, offsetof(Vertex, shape)},
                                                   {4, 4, Component::NormalizedByte, offsetof(Vertex, color)},
                                                   {5, 4, Component::NormalizedByte, offsetof(Vertex, borderColor)}};
    std::vector<Quad> quads;
    for (const Batch& batch : mBatches)
        quads.insert(quads.end(), batch.quads.begin(), batch.quads.end());
    std::vector<std::uint32_t> indices;
    // Each quad has four vertices of its own, so quad 2 gets 8, 9, 10, 8, 10, 11.
    for (std::uint32_t quad = 0; quad < quads.size(); ++quad)
        for (const std::uint32_t corner : QuadIndices)
            indices.push_back(4 * quad + corner);
    const ByteView bytes(reinterpret_cast<const std::uint8_t*>(quads.data()), quads.size() * sizeof(Quad));
    mGeometry.SetVertices(bytes, sizeof(Vertex), Attributes);
    mGeometry.SetIndices(std::span<const std::uint32_t>(indices));
}

} // namespace soma
