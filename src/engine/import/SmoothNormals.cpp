#include "engine/import/SmoothNormals.h"

#include <array>
#include <numeric>
#include <optional>

#include <assimp/mesh.h>

#include "engine/core/Math.h"
#include "engine/core/Threads.h"
#include "engine/import/SamePlace.h"

namespace soma::import {
namespace {

using Vertex = std::uint32_t;

/// Enough to be worth a worker.
constexpr std::size_t InRun = 1 << 16;

/// Of unit length, or zero for a face without area.
std::vector<aiVector3D> FaceNormals(const aiMesh& mesh) {
    std::vector<aiVector3D> normals(mesh.mNumFaces);
    Workers::ForEachRun(normals.size(), InRun, [&](std::size_t first, std::size_t end) {
        for (std::size_t index = first; index < end; ++index) {
            const aiFace& face = mesh.mFaces[index];
            const aiVector3D a = mesh.mVertices[face.mIndices[0]];
            normals[index] =
                ((mesh.mVertices[face.mIndices[1]] - a) ^ (mesh.mVertices[face.mIndices[2]] - a)).NormalizeSafe();
        }
    });
    return normals;
}

/// The faces of each vertex: those of vertex v are `faces[first[v]]` up to `faces[first[v + 1]]`.
struct Fans {
    std::vector<std::uint32_t> first, faces;

    explicit Fans(const aiMesh& mesh) : first(mesh.mNumVertices + 1), faces(3 * std::size_t(mesh.mNumFaces)) {
        for (const aiFace& face : std::span(mesh.mFaces, mesh.mNumFaces))
            for (const Vertex corner : std::span(face.mIndices, 3))
                ++first[corner + 1];
        std::partial_sum(first.begin(), first.end(), first.begin());
        std::vector<std::uint32_t> filled(first.begin(), first.end() - 1);
        for (std::uint32_t index = 0; index < mesh.mNumFaces; ++index)
            for (const Vertex corner : std::span(mesh.mFaces[index].mIndices, 3))
                faces[filled[corner]++] = index;
    }

    std::span<const std::uint32_t> Of(Vertex vertex) const {
        return std::span(faces).subspan(first[vertex], first[vertex + 1] - first[vertex]);
    }
};

/// The normals of the faces at a place that very many share, in a tree of boxes, so that those that agree with a
/// corner are summed a box at a time: a box that lies wholly on one side of the limit is taken or left whole, and only
/// those that the limit cuts are opened. Comparing every corner there with every face would cost their square.
class CrowdedPlace {
public:
    CrowdedPlace(std::span<const aiVector3D> faceNormals, std::span<const std::uint32_t> faces) {
        mNormals.reserve(faces.size());
        for (const std::uint32_t face : faces)
            mNormals.push_back(faceNormals[face]);
        mBoxes.reserve(4 * faces.size() / InLeaf + 1);
        mBoxes.push_back(BoxOf(0, mNormals.size()));
        Split();
    }

    /// Of the normals `n` with `n * own >= least`, the same that a comparison with each would take.
    aiVector3D SumAgreeing(const aiVector3D& own, float least) const {
        // Far more than rounding, so that a box taken or left whole holds no normal that lies at the limit.
        constexpr float Margin = 1e-4f;
        aiVector3D sum;
        // Each box halves the one before, and two at most wait at each depth.
        std::array<std::uint32_t, 2 * 32> open{0};
        for (std::size_t waiting = 1; waiting > 0;) {
            const Box& box = mBoxes[open[--waiting]];
            float lowest = 0, highest = 0;
            for (unsigned axis = 0; axis < 3; ++axis) {
                const float a = own[axis] * box.low[axis], b = own[axis] * box.high[axis];
                lowest += std::min(a, b);
                highest += std::max(a, b);
            }
            if (lowest >= least + Margin) {
                sum += box.sum;
            } else if (highest < least - Margin) {
                continue;
            } else if (box.inner == 0) {
                for (const aiVector3D& normal : std::span(mNormals).subspan(box.first, box.end - box.first))
                    if (normal * own >= least)
                        sum += normal;
            } else {
                open[waiting++] = box.inner;
                open[waiting++] = box.inner + 1;
            }
        }
        return sum;
    }

private:
    static constexpr std::size_t InLeaf = 8;

    struct Box {
        aiVector3D low, high, sum;
        std::uint32_t first = 0, end = 0;
        /// The first of two boxes that halve this one, side by side; the first box, which is no box's half, for none.
        std::uint32_t inner = 0;
    };

    /// Halves the first box across its longest side, at its middle normal, and so its halves, down to a few normals.
    void Split() {
        std::vector<std::uint32_t> open{0};
        while (!open.empty()) {
            const std::uint32_t index = open.back();
            open.pop_back();
            const Box box = mBoxes[index];
            if (box.end - box.first <= InLeaf)
                continue;
            const aiVector3D extent = box.high - box.low;
            const unsigned axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
            const std::size_t middle = box.first + (box.end - box.first) / 2;
            std::nth_element(mNormals.begin() + box.first, mNormals.begin() + middle, mNormals.begin() + box.end,
                             [axis](const aiVector3D& a, const aiVector3D& b) { return a[axis] < b[axis]; });
            mBoxes[index].inner = mBoxes.size();
            mBoxes.push_back(BoxOf(box.first, middle));
            mBoxes.push_back(BoxOf(middle, box.end));
            open.push_back(mBoxes[index].inner);
            open.push_back(mBoxes[index].inner + 1);
        }
    }

    Box BoxOf(std::size_t first, std::size_t end) const {
        Box box{
            .low = mNormals[first], .high = mNormals[first], .first = std::uint32_t(first), .end = std::uint32_t(end)};
        for (const aiVector3D& normal : std::span(mNormals).subspan(first, end - first)) {
            for (unsigned axis = 0; axis < 3; ++axis) {
                box.low[axis] = std::min(box.low[axis], normal[axis]);
                box.high[axis] = std::max(box.high[axis], normal[axis]);
            }
            box.sum += normal;
        }
        return box;
    }

    std::vector<aiVector3D> mNormals;
    std::vector<Box> mBoxes;
};

/// Corners times faces at one place, above which the faces go into a tree.
constexpr std::size_t CrowdedWork = 1 << 14;

} // namespace

void AddSmoothNormals(aiMesh& mesh) {
    const std::span faces(mesh.mFaces, mesh.mNumFaces);
    if (mesh.HasNormals() || !std::ranges::all_of(faces, [](const aiFace& face) { return face.mNumIndices == 3; }))
        return;
    const std::vector<aiVector3D> faceNormals = FaceNormals(mesh);
    const Fans fans(mesh);
    const std::vector<Vertex> order = OrderByPlace(std::span<const aiVector3D>(mesh.mVertices, mesh.mNumVertices));
    const float leastAgreement = std::cos(glm::radians(SmoothingDegrees));

    auto* normals = new aiVector3D[mesh.mNumVertices];
    // A run takes the places that start in it, to their end.
    const auto startsPlace = [&](std::size_t at) {
        return at == 0 || at >= order.size() || mesh.mVertices[order[at]] != mesh.mVertices[order[at - 1]];
    };
    Workers::ForEachRun(order.size(), InRun, [&](std::size_t start, std::size_t last) {
        while (!startsPlace(start))
            ++start;
        std::vector<std::uint32_t> around;
        for (std::size_t end = start; start < last; start = end) {
            for (end = start + 1; !startsPlace(end);)
                ++end;
            around.clear();
            for (const Vertex vertex : std::span(order).subspan(start, end - start))
                around.insert(around.end(), fans.Of(vertex).begin(), fans.Of(vertex).end());
            std::ranges::sort(around);
            around.erase(std::ranges::unique(around).begin(), around.end());

            const auto place = std::span(order).subspan(start, end - start);
            const auto crowded = place.size() * around.size() > CrowdedWork
                                     ? std::make_optional<CrowdedPlace>(faceNormals, around)
                                     : std::nullopt;
            for (const Vertex vertex : place) {
                aiVector3D own;
                for (const std::uint32_t face : fans.Of(vertex))
                    own += faceNormals[face];
                own.NormalizeSafe();
                aiVector3D sum;
                if (crowded)
                    sum = crowded->SumAgreeing(own, leastAgreement);
                else
                    for (const std::uint32_t face : around)
                        if (faceNormals[face] * own >= leastAgreement)
                            sum += faceNormals[face];
                normals[vertex] = sum.NormalizeSafe();
            }
        }
    });
    mesh.mNormals = normals;
}

} // namespace soma::import
