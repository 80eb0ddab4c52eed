#include "engine/import/SplitSimplifier.h"

#include <atomic>
#include <numeric>

#include "engine/core/Threads.h"

namespace soma {
namespace {

/// Cuts the faces across their longest side, again and again, into `count` runs of neighbours.
void Cut(std::span<std::uint32_t> faces, std::span<const Vec3> middles, std::size_t count,
         std::vector<std::span<std::uint32_t>>& runs) {
    if (count == 1)
        return runs.push_back(faces);
    Bounds bounds;
    for (const std::uint32_t face : faces)
        bounds.Include(middles[face]);
    const Vec3 extent = bounds.Extent();
    const auto longest = std::max_element(&extent.x, &extent.x + 3) - &extent.x;
    const std::size_t first = count / 2, cut = faces.size() * first / count;
    std::ranges::nth_element(faces, faces.begin() + cut, {},
                             [&](std::uint32_t face) { return middles[face][longest]; });
    Cut(faces.first(cut), middles, first, runs);
    Cut(faces.subspan(cut), middles, count - first, runs);
}

} // namespace

SplitSimplifier::SplitSimplifier(std::span<const Vec3> positions, std::span<const std::uint32_t> indices,
                                 std::span<const Vec3> middles, const SurfaceDistance& full) {
    std::vector<std::uint32_t> faces(indices.size() / 3);
    std::iota(faces.begin(), faces.end(), 0);
    std::vector<std::span<std::uint32_t>> runs;
    Cut(faces, middles, std::clamp<std::size_t>(faces.size() / FacesInPiece, 1, MostPieces), runs);

    // A vertex that two pieces use lies where they meet.
    std::vector<std::uint32_t> owner(positions.size(), MeshPiece::Unused);
    std::vector<bool> isShared(positions.size());
    for (std::uint32_t run = 0; run < runs.size(); ++run)
        for (const std::uint32_t face : runs[run])
            for (const std::uint32_t corner : indices.subspan(3 * face, 3)) {
                isShared[corner] = isShared[corner] || (owner[corner] != MeshPiece::Unused && owner[corner] != run);
                owner[corner] = run;
            }

    mParts.resize(runs.size());
    Workers::ForEach(runs.size(), [&](std::size_t run) {
        std::vector<std::uint32_t> used;
        used.reserve(3 * runs[run].size());
        for (const std::uint32_t face : runs[run])
            used.insert(used.end(), indices.begin() + 3 * face, indices.begin() + 3 * face + 3);
        Part& part = mParts[run];
        part.piece = MeshPiece(positions, std::move(used));
        std::vector<bool> pinned(part.piece.numbers.size());
        for (std::size_t vertex = 0; vertex < pinned.size(); ++vertex)
            pinned[vertex] = isShared[part.piece.numbers[vertex]];
        part.simplifier = std::make_unique<BoundedSimplifier>(part.piece.positions, part.piece.indices, full, pinned);
        // The simplifier keeps faces of its own.
        part.piece.indices = {};
    });
}

SplitSimplifier::~SplitSimplifier() = default;

void SplitSimplifier::Thin(float tolerance) {
    Workers::ForEach(mParts.size(), [&](std::size_t part) { mParts[part].simplifier->Thin(tolerance); });
}

std::size_t SplitSimplifier::IndexCount() const {
    std::size_t count = 0;
    for (const Part& part : mParts)
        count += part.simplifier->IndexCount();
    return count;
}

std::vector<std::uint32_t> SplitSimplifier::Indices() const {
    std::vector<std::uint32_t> indices;
    indices.reserve(IndexCount());
    for (const Part& part : mParts)
        for (const std::uint32_t index : part.simplifier->Indices())
            indices.push_back(part.piece.numbers[index]);
    return indices;
}

float SplitSimplifier::Farthest(const SurfaceDistance& toFaces, float atLeast) const {
    // Each piece starts from the farthest that the others have found by then.
    std::atomic<float> farthest = atLeast;
    Workers::ForEach(mParts.size(), [&](std::size_t part) {
        const float found = mParts[part].simplifier->Farthest(toFaces, farthest);
        for (float known = farthest; known < found && !farthest.compare_exchange_weak(known, found);)
            ;
    });
    return farthest;
}

} // namespace soma
