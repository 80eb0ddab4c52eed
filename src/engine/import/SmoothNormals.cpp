#include "engine/import/SmoothNormals.h"

#include <numeric>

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

            for (const Vertex vertex : std::span(order).subspan(start, end - start)) {
                aiVector3D own;
                for (const std::uint32_t face : fans.Of(vertex))
                    own += faceNormals[face];
                own.NormalizeSafe();
                aiVector3D sum;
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
