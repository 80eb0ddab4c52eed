/*
 * Shares the faces of a surface out among compact pieces, each with its own `BoundedSimplifier`,
 * and answers for them as one surface. The constructor cuts the faces into runs, finds the
 * vertices that several runs use and passes them to each piece as pinned, so that the borders
 * still match after `Thin`. The other methods combine the pieces' answers, with vertex numbers
 * turned back into those of the caller.
 */
#include "engine/import/SplitSimplifier.h"

#include <atomic>
#include <numeric>

#include <glm/gtx/norm.hpp>

#include "engine/core/Threads.h"

namespace soma {
namespace {

/// Cuts the faces across their longest side, again and again, into `runs.size()` runs of neighbours. The halves of a
/// cut are cut at once on the workers.
void Cut(std::span<std::uint32_t> faces, std::span<const Vec3> middles, std::span<std::span<std::uint32_t>> runs) {
    const std::size_t count = runs.size();
    if (count == 1) {
        runs.front() = faces;
        return;
    }
    Bounds bounds;
    for (const std::uint32_t face : faces)
        bounds.Include(middles[face]);
    const Vec3 extent = bounds.Extent();
    const auto longest = std::max_element(&extent.x, &extent.x + 3) - &extent.x;
    // Faces are shared out in proportion to the runs on each side, so an odd count stays even: of
    // 100 faces for 5 runs, 2 runs get 40 and 3 get 60.
    const std::size_t first = count / 2, cut = faces.size() * first / count;
    // Only the side of the cut matters, so a partial sort is enough. It reorders `faces` in place,
    // and the runs are views into that array, which therefore has to outlive them.
    std::ranges::nth_element(faces, faces.begin() + cut, {},
                             [&](std::uint32_t face) { return middles[face][longest]; });
    Workers::ForEach(2, [&](std::size_t second) {
        if (second == 0)
            Cut(faces.first(cut), middles, runs.first(first));
        else
            Cut(faces.subspan(cut), middles, runs.subspan(first));
    });
}

} // namespace

SplitSimplifier::SplitSimplifier(std::span<const Vec3> positions, std::span<const std::uint32_t> indices,
                                 std::span<const Vec3> middles, const SurfaceDistance& full) {
    std::vector<std::uint32_t> faces(indices.size() / 3);
    std::iota(faces.begin(), faces.end(), 0);
    // 200,000 faces make 3 pieces, and fewer than 131,072 stay in one, which then pins nothing.
    std::vector<std::span<std::uint32_t>> runs(std::clamp<std::size_t>(faces.size() / FacesInPiece, 1, MostPieces));
    Cut(faces, middles, runs);

    // A vertex that two pieces use lies where they meet. The first piece to reach it owns it, counted from one.
    std::vector<std::atomic<std::uint32_t>> owner(positions.size());
    std::vector<std::atomic<bool>> isShared(positions.size());
    Workers::ForEach(runs.size(), [&](std::size_t run) {
        const auto own = static_cast<std::uint32_t>(run + 1);
        // Zero means no owner yet. A failed exchange writes the present owner to `known`, so a
        // vertex met again by its own run is not taken for a shared one.
        for (const std::uint32_t face : runs[run])
            for (const std::uint32_t corner : indices.subspan(3 * face, 3))
                if (std::uint32_t known = 0; !owner[corner].compare_exchange_strong(known, own) && known != own)
                    isShared[corner] = true;
    });

    mParts.resize(runs.size());
    Workers::ForEach(runs.size(), [&](std::size_t run) {
        std::vector<std::uint32_t> used;
        used.reserve(3 * runs[run].size());
        for (const std::uint32_t face : runs[run])
            used.insert(used.end(), indices.begin() + 3 * face, indices.begin() + 3 * face + 3);
        Part& part = mParts[run];
        part.piece = MeshPiece(positions, std::move(used));
        // `numbers` leads from a vertex of the piece to that of the whole surface, where sharing
        // was noted.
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
    // Where each piece's indices begin, with the total at the end: counts of 30, 12 and 21 give 0,
    // 30, 42 and 63. The ranges do not overlap, so the workers can fill them at once.
    std::vector<std::size_t> firsts{0};
    for (const Part& part : mParts)
        firsts.push_back(firsts.back() + part.simplifier->IndexCount());
    std::vector<std::uint32_t> indices(firsts.back());
    Workers::ForEach(mParts.size(), [&](std::size_t part) {
        std::ranges::transform(mParts[part].simplifier->Indices(), indices.begin() + firsts[part],
                               [&](std::uint32_t index) { return mParts[part].piece.numbers[index]; });
    });
    return indices;
}

float SplitSimplifier::Farthest(const SurfaceDistance* toFaces, float atLeast) const {
    std::vector<Bounds> extents(toFaces ? 0 : mParts.size());
    Workers::ForEach(extents.size(), [&](std::size_t part) { extents[part] = mParts[part].simplifier->FaceBounds(); });
    // The nearest face lies within the reach of the covering one. The margin outweighs rounding.
    const BoundedSimplifier::Measure measure = [&](Vec3 place, float within, float least) {
        if (toFaces)
            return toFaces->Farthest({&place, 1}, least);
        // `within` and `nearest` are squared, `least` is not. A piece whose box lies farther off
        // than the nearest face so far is skipped.
        float nearest = within;
        for (std::size_t part = 0; part < mParts.size(); ++part)
            if (glm::distance2(place, glm::clamp(place, extents[part].min, extents[part].max)) <= nearest * 1.0001f)
                nearest = mParts[part].simplifier->SquaredDistanceTo(place, nearest);
        return std::sqrt(std::max(least * least, nearest));
    };
    // Each piece starts from the farthest that the others have found by then.
    std::atomic<float> farthest = atLeast;
    Workers::ForEach(mParts.size(), [&](std::size_t part) {
        const float found = mParts[part].simplifier->Farthest(measure, farthest);
        // Only ever raises the maximum: if another piece has written 0.5 while this one found 0.4,
        // the exchange fails, `known` becomes 0.5 and the loop ends.
        for (float known = farthest; known < found && !farthest.compare_exchange_weak(known, found);)
            ;
    });
    return farthest;
}

} // namespace soma
