#include "engine/import/LevelsOfDetail.h"

#include <cmath>
#include <numeric>
#include <ranges>
#include <utility>

#include <meshoptimizer.h>

#include "engine/core/Threads.h"
#include "engine/import/SplitSimplifier.h"

namespace soma {
namespace {

using Indices = std::vector<std::uint32_t>;

constexpr std::size_t FewestIndices = 4 * 3;

struct Level {
    Indices indices;
    float error = 0;
};
/// The full surface first.
using Chain = std::vector<Level>;

template <class F>
void ForEachAttribute(MeshData& mesh, F visit) {
    const auto visitPresent = [&](auto&... attributes) { ((attributes.empty() ? void() : visit(attributes)), ...); };
    visitPresent(mesh.positions, mesh.normals, mesh.tangents, mesh.uvs, mesh.colors, mesh.skin);
}

/// Enough to be worth a worker.
constexpr std::size_t InRun = 1 << 16;

using Progress = std::function<void(float share)>;

/// Tells how far the work on one mesh has come.
class Steps {
public:
    explicit Steps(const Progress& progress) : mProgress(progress) {}

    /// The step before ends at `share`, of the whole.
    void Reached(float share) {
        mShare = std::max(mShare, share);
        if (mProgress)
            mProgress(mShare);
    }
    float Share() const { return mShare; }

private:
    const Progress& mProgress;
    float mShare = 0;
};

/// On the workers. A vertex that is no corner has no new number.
void Renumber(MeshData& mesh, const Indices& newNumbers, std::size_t newCount) {
    ForEachAttribute(mesh, [&](auto& values) {
        std::remove_cvref_t<decltype(values)> renumbered(newCount);
        Workers::ForEachRun(values.size(), InRun, [&](std::size_t first, std::size_t end) {
            for (std::size_t vertex = first; vertex < end; ++vertex)
                if (newNumbers[vertex] != MeshPiece::Unused)
                    renumbered[newNumbers[vertex]] = values[vertex];
        });
        values = std::move(renumbered);
    });
    Workers::ForEachRun(mesh.indices.size(), InRun, [&](std::size_t first, std::size_t end) {
        for (std::uint32_t& index : std::span(mesh.indices).subspan(first, end - first))
            index = newNumbers[index];
    });
}

void JoinEqualVertices(MeshData& mesh) {
    std::vector<meshopt_Stream> streams;
    ForEachAttribute(mesh,
                     [&](auto& values) { streams.push_back({values.data(), sizeof values[0], sizeof values[0]}); });
    Indices numbers(mesh.positions.size());
    const auto count = meshopt_generateVertexRemapMulti(numbers.data(), mesh.indices.data(), mesh.indices.size(),
                                                        numbers.size(), streams.data(), streams.size());
    Renumber(mesh, numbers, count);
}

/// Empty if the surface cannot be thinned to about `wanted` indices.
Indices Thinned(std::span<const Vec3> positions, const Indices& source, std::size_t wanted) {
    constexpr float AnyError = 1;
    const std::size_t most = wanted * 5 / 4;
    Indices thinned(source.size());
    std::size_t count = meshopt_simplify(thinned.data(), source.data(), source.size(), &positions[0].x,
                                         positions.size(), sizeof(Vec3), wanted, AnyError, 0, nullptr);
    // Creases and seams can pin every vertex. Clustering pays them no heed.
    if (count > most)
        count = meshopt_simplifySloppy(thinned.data(), source.data(), source.size(), &positions[0].x, positions.size(),
                                       sizeof(Vec3), wanted, AnyError, nullptr);
    thinned.resize(count <= most ? count : 0);
    return thinned;
}

std::vector<Vec3> Middles(std::span<const Vec3> positions, std::span<const std::uint32_t> indices) {
    std::vector<Vec3> middles;
    middles.reserve(indices.size() / 3);
    for (std::size_t i = 0; i < indices.size(); i += 3)
        middles.push_back((positions[indices[i]] + positions[indices[i + 1]] + positions[indices[i + 2]]) / 3.f);
    return middles;
}

/// A large surface is ordered a run of faces at a time, on the workers. Neighbours mostly follow each other in the file
/// of a scan, and always in a level, which the pieces of a `SplitSimplifier` make.
void OrderForCache(Indices& indices, std::size_t vertexCount) {
    constexpr std::size_t IndicesInRun = 3 * SplitSimplifier::FacesInPiece;
    if (indices.size() < 2 * IndicesInRun)
        return meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), vertexCount);
    // A run numbers its vertices by sorting them, in time that does not grow with the whole surface.
    Workers::ForEachRun(indices.size(), IndicesInRun, [&](std::size_t first, std::size_t end) {
        const auto faces = std::span(indices).subspan(first, end - first);
        Indices used(faces.begin(), faces.end());
        std::ranges::sort(used);
        used.erase(std::ranges::unique(used).begin(), used.end());
        Indices own(faces.size());
        for (std::size_t i = 0; i < faces.size(); ++i)
            own[i] = std::ranges::lower_bound(used, faces[i]) - used.begin();
        meshopt_optimizeVertexCache(own.data(), own.data(), own.size(), used.size());
        for (std::size_t i = 0; i < faces.size(); ++i)
            faces[i] = used[own[i]];
    });
}

/// Makes the levels of a surface that uses all its positions.
class ChainBuilder {
public:
    /// `steps` go from its share now to `end`.
    ChainBuilder(std::span<const Vec3> positions, Indices full, Steps& steps, float end)
        : mSteps(steps),
          mStart(steps.Share()),
          mEnd(end),
          mPositions(positions),
          mMiddles(Middles(positions, full)),
          mToFull(positions, full),
          mChain{{std::move(full)}} {
        const Indices& indices = mChain.front().indices;
        for (std::size_t i = 0; i < indices.size(); i += 3)
            if (indices[i] == indices[i + 1] || indices[i] == indices[i + 2] || indices[i + 1] == indices[i + 2])
                mUncoveredMiddles.push_back(mMiddles[i / 3]);
        Reached(AfterTree);
    }

    Chain Build() && {
        AddBoundedLevels();
        // Seams, and faces that cover much of the surface, stop that simplifier early.
        if (mChain.back().indices.size() > 8 * FewestIndices)
            AddQuadricLevels();
        Reached(AfterThinning);
        KeepTheBest();
        Workers::ForEach(mChain.size() - 1,
                         [&](std::size_t level) { OrderForCache(mChain[level + 1].indices, mPositions.size()); });
        Reached(1);
        return std::move(mChain);
    }

private:
    /// The shares of the chain's work that end with its steps, as measured on a large scan: the search tree of the full
    /// surface, then the bounded levels, and the quadric ones; ordering the levels takes the rest.
    static constexpr float AfterTree = 0.1f, AfterBounded = 0.93f, AfterThinning = 0.98f;

    void Reached(float share) { mSteps.Reached(mStart + (mEnd - mStart) * share); }

    /// Fine levels are large and seldom drawn, so they lie far apart. Coarse ones cost little to keep.
    std::size_t NextSize(std::size_t size) const {
        return size * (size > mChain.front().indices.size() / 4 ? 0.55 : 0.85);
    }

    /// `simplifier` is the one that made the level, if any.
    void Add(Indices indices, const SplitSimplifier* simplifier = nullptr) {
        const float error = ErrorOf(indices, simplifier);
        mChain.push_back({std::move(indices), error});
    }

    /// The middles of a level go to the full surface a run at a time, so that a large level takes little more memory.
    float ErrorOf(const Indices& indices, const SplitSimplifier* simplifier) const {
        constexpr std::size_t IndicesInRun = 3 << 20;
        // The simplifier knows which face covers each place of the full surface, but for the middles of faces it leaves
        // out; and without those, it needs no tree of the level.
        float error = 0;
        if (simplifier && mUncoveredMiddles.empty()) {
            error = simplifier->Farthest(nullptr, 0);
        } else {
            const SurfaceDistance toLevel(mPositions, indices);
            error = simplifier ? simplifier->Farthest(&toLevel, toLevel.Farthest(mUncoveredMiddles))
                               : toLevel.Farthest(mMiddles, toLevel.Farthest(mPositions));
        }
        for (std::size_t first = 0; first < indices.size(); first += IndicesInRun) {
            const auto run = std::span(indices).subspan(first, std::min(IndicesInRun, indices.size() - first));
            error = mToFull.Farthest(Middles(mPositions, run), error);
        }
        return error;
    }

    void AddBoundedLevels() {
        Bounds bounds;
        for (const Vec3& position : mPositions)
            bounds.Include(position);
        const float size = glm::length(bounds.Extent());
        SplitSimplifier simplifier(mPositions, mChain.front().indices, mMiddles, mToFull);
        // On a surface large enough to be cut, the first two tolerances each take a pass over all of it to remove a
        // few vertices, which the third removes as well: the levels differ by a tenth of a percent.
        constexpr float Step = 1.35f;
        const bool isCut = mChain.front().indices.size() >= 6 * SplitSimplifier::FacesInPiece;
        constexpr float Last = 0.25f;
        const float first = (isCut ? Step * Step : 1) * 0.04f / std::sqrt(mPositions.size());
        // The first passes remove the most and make the most levels, so each is taken to cost less than the one before.
        constexpr float Lighter = 0.78f;
        const float passes = std::ceil(std::log(Last / first) / std::log(Step));
        const auto passesDone = [&](float count) {
            return (1 - std::pow(Lighter, count)) / (1 - std::pow(Lighter, passes));
        };
        float pass = 0;
        for (float share = first; share < Last; share *= Step) {
            simplifier.Thin(share * size);
            if (simplifier.IndexCount() < FewestIndices)
                return;
            if (simplifier.IndexCount() <= NextSize(mChain.back().indices.size()))
                Add(simplifier.Indices(), &simplifier);
            Reached(AfterTree + (AfterBounded - AfterTree) * std::min(passesDone(++pass), 1.f));
        }
    }

    /// Each level is thinned from the one before, which holds only the vertices it uses, so that the whole chain costs
    /// about as much as its first level.
    void AddQuadricLevels() {
        MeshPiece coarsest(mPositions, mChain.back().indices);
        for (std::size_t wanted = coarsest.indices.size() / 2; wanted >= FewestIndices;) {
            Indices indices = Thinned(coarsest.positions, coarsest.indices, wanted);
            if (indices.empty())
                return;
            wanted = std::min(wanted, indices.size()) * 0.6;
            coarsest = coarsest.Part(indices);
            Add(coarsest.Numbered());
        }
    }

    /// Drops each level that a smaller one is at least as true as.
    void KeepTheBest() {
        std::ranges::sort(mChain | std::views::drop(1), std::greater(),
                          [](const Level& level) { return level.indices.size(); });
        Chain best;
        for (Level& level : mChain) {
            while (best.size() > 1 && best.back().error >= level.error)
                best.pop_back();
            if (best.empty() || level.indices.size() < best.back().indices.size())
                best.push_back(std::move(level));
        }
        mChain = std::move(best);
    }

    Steps& mSteps;
    float mStart, mEnd;
    std::span<const Vec3> mPositions;
    std::vector<Vec3> mMiddles;
    /// Of faces with a corner twice, which a simplifier leaves out.
    std::vector<Vec3> mUncoveredMiddles;
    SurfaceDistance mToFull;
    Chain mChain;
};

/// Clustering takes its corners from whichever vertices it is shown, so it sees only those of the sub-mesh.
/// `steps` go from their share now to `end`.
Chain BuildSubMeshChain(std::span<const Vec3> positions, Indices full, Steps& steps, float end) {
    if (full.empty())
        return {{}};
    OrderForCache(full, positions.size());
    MeshPiece own(positions, std::move(full));
    Chain chain = ChainBuilder(own.positions, std::move(own.indices), steps, end).Build();
    for (Level& level : chain)
        for (std::uint32_t& index : level.indices)
            index = own.numbers[index];
    return chain;
}

void PutCoarseVerticesFirst(MeshData& mesh) {
    Indices coarseFirst;
    for (const SubMesh& subMesh : mesh.subMeshes)
        for (const MeshLevel& level : subMesh.levels | std::views::reverse) {
            const auto first = mesh.indices.begin() + level.firstIndex;
            coarseFirst.insert(coarseFirst.end(), first, first + level.indexCount);
        }
    Indices numbers(mesh.positions.size());
    const auto count =
        meshopt_optimizeVertexFetchRemap(numbers.data(), coarseFirst.data(), coarseFirst.size(), numbers.size());
    Renumber(mesh, numbers, count);
}

} // namespace

void BuildLevelsOfDetail(MeshData& mesh, const Progress& progress) {
    Steps steps(progress);
    if (mesh.indices.empty())
        return steps.Reached(1);
    if (mesh.subMeshes.empty())
        mesh.subMeshes.push_back({{{0, static_cast<std::uint32_t>(mesh.indices.size())}}});
    // As measured on a large scan: the shares of the work that end with joining the vertices and with the chains.
    constexpr float Joined = 0.03f, Chained = 0.97f;
    JoinEqualVertices(mesh);
    steps.Reached(Joined);

    const std::size_t indexCount = mesh.indices.size();
    std::size_t indicesDone = 0;
    Indices source = std::exchange(mesh.indices, {});
    for (SubMesh& subMesh : mesh.subMeshes) {
        const auto first = source.begin() + subMesh.levels.front().firstIndex;
        // A mesh of one sub-mesh, such as a scan, hands its indices over rather than holding them twice.
        Indices full = mesh.subMeshes.size() == 1 ? std::exchange(source, {})
                                                  : Indices(first, first + subMesh.levels.front().indexCount);
        indicesDone += subMesh.levels.front().indexCount;
        const Chain chain = BuildSubMeshChain(mesh.positions, std::move(full), steps,
                                              Joined + (Chained - Joined) * float(indicesDone) / float(indexCount));
        subMesh.levels.clear();
        for (const auto& [indices, error] : chain) {
            subMesh.levels.emplace_back(mesh.indices.size(), indices.size(), error);
            mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
        }
    }
    PutCoarseVerticesFirst(mesh);
    steps.Reached(1);
}

} // namespace soma
