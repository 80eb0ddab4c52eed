/*
 * Joins several Assimp meshes into one, appending the vertices of each piece to shared arrays and
 * giving each piece its own sub-mesh. Every array that is present must have one entry per vertex,
 * so a piece that lacks what another piece has is filled with neutral values. Bones are gathered
 * into one list for the whole mesh. Tangents come last, as they are worked out from the finished
 * arrays.
 */
#include "engine/import/MeshImport.h"

#include <glm/gtx/component_wise.hpp>

#include "engine/core/Threads.h"
#include "engine/import/AssimpSpace.h"

namespace soma::import {
namespace {

// Names and bind poses are parallel lists, so they grow together. A bone shared by pieces is found
// again only if its bind pose is equal too; otherwise the same name gets a second entry.
std::uint16_t BoneIndex(ImportedMesh& mesh, const std::string& name, const Mat4& bindPose) {
    for (std::size_t i = 0; i < mesh.boneNames.size(); ++i)
        if (mesh.boneNames[i] == name && mesh.data.bindPoses[i] == bindPose)
            return i;
    mesh.boneNames.push_back(name);
    mesh.data.bindPoses.push_back(bindPose);
    return mesh.boneNames.size() - 1;
}

/// Keeps each vertex's four strongest bones.
void AddSkin(ImportedMesh& mesh, const aiMesh& piece) {
    std::vector<SkinWeights> skin(piece.mNumVertices);
    for (const aiBone* bone : std::span(piece.mBones, piece.mNumBones)) {
        const auto index = BoneIndex(mesh, bone->mName.C_Str(), ToEngine(bone->mOffsetMatrix));
        for (const aiVertexWeight& weight : std::span(bone->mWeights, bone->mNumWeights)) {
            SkinWeights& vertex = skin[weight.mVertexId];
            // The new weight takes the place of the smallest of the four if it is greater. With
            // 0.4, 0.3, 0.2 and 0.1 held, 0.25 pushes out the 0.1.
            const auto weakest = std::min_element(&vertex.weights.x, &vertex.weights.x + 4) - &vertex.weights.x;
            if (weight.mWeight > vertex.weights[weakest]) {
                vertex.weights[weakest] = weight.mWeight;
                vertex.bones[weakest] = index;
            }
        }
    }
    for (SkinWeights& vertex : skin) {
        // Dropped bones leave a sum other than 1, so the rest are scaled: 0.4 in a sum of 1.15
        // becomes about 0.35. A vertex without weights, as in a piece without bones, follows the
        // mesh's own node fully.
        if (const float sum = glm::compAdd(vertex.weights); sum > 0)
            vertex.weights /= sum;
        else
            vertex = {glm::u16vec4(BoneIndex(mesh, "", Mat4(1))), {1, 0, 0, 0}};
        mesh.data.skin.push_back(vertex);
    }
}

/// On the workers, for a scan of millions of triangles.
void AddTriangles(MeshData& mesh, const aiMesh& piece) {
    constexpr std::size_t InRun = 1 << 16;
    // Both are taken before the arrays grow, since they are where this piece starts.
    const std::uint32_t firstVertex = mesh.positions.size(), firstIndex = mesh.indices.size();
    mesh.indices.resize(firstIndex + 3 * std::size_t(piece.mNumFaces));
    // Turning z over also turns the order of the corners round.
    Workers::ForEachRun(piece.mNumFaces, InRun, [&](std::size_t first, std::size_t end) {
        // Each run finds its place from `first`, three indices to a face, so the workers write to
        // separate ranges. The arrays are resized beforehand because growing them here would move
        // them under other workers.
        std::uint32_t* index = &mesh.indices[firstIndex + 3 * first];
        for (const aiFace& face : std::span(piece.mFaces + first, piece.mFaces + end))
            for (const int corner : {0, 2, 1})
                *index++ = firstVertex + face.mIndices[corner];
    });
    mesh.subMeshes.push_back({{{firstIndex, piece.mNumFaces * 3}}});
    mesh.positions.resize(firstVertex + piece.mNumVertices);
    mesh.normals.resize(firstVertex + piece.mNumVertices);
    Workers::ForEachRun(piece.mNumVertices, InRun, [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            mesh.positions[firstVertex + i] = ToEngine(piece.mVertices[i]);
            mesh.normals[firstVertex + i] = PackedDirection(ToEngine(piece.mNormals[i]));
        }
    });
}

// Zeros for a piece without coordinates keep the later pieces' entries in line with their
// positions.
void AddUvs(MeshData& mesh, const aiMesh& piece) {
    for (unsigned i = 0; i < piece.mNumVertices; ++i) {
        const aiVector3D uv = piece.HasTextureCoords(0) ? piece.mTextureCoords[0][i] : aiVector3D();
        mesh.uvs.emplace_back(uv.x, uv.y);
    }
}

void AddColors(MeshData& mesh, const aiMesh& piece, const MaterialImport& colors) {
    for (unsigned i = 0; i < piece.mNumVertices; ++i) {
        const Color color = piece.HasVertexColors(0) ? colors.Convert(piece.mColors[0][i]) : colors::White;
        // `Convert` has limited the channels to 0 to 1, so the result fits a byte: 0.2 becomes 51.
        mesh.colors.emplace_back(glm::round(Vec4(color.r, color.g, color.b, color.a) * 255.f));
    }
}

// Sums the directions in which u and v grow over the triangles at each vertex, every triangle
// counting alike whatever its size. Needs an entry in `uvs` and `normals` for each position.
void ComputeTangents(MeshData& mesh) {
    std::vector<Vec3> alongU(mesh.positions.size()), alongV(mesh.positions.size());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        const Vec3 ab = mesh.positions[b] - mesh.positions[a], ac = mesh.positions[c] - mesh.positions[a];
        const Vec2 uvAb = mesh.uvs[b] - mesh.uvs[a], uvAc = mesh.uvs[c] - mesh.uvs[a];
        // Negative where the texture is mirrored. Without it, the directions of such triangles
        // would point backwards and cancel those of their neighbours.
        const float side = glm::sign(uvAb.x * uvAc.y - uvAc.x * uvAb.y);
        for (const std::uint32_t corner : {a, b, c}) {
            alongU[corner] += Normalized(ab * uvAc.y - ac * uvAb.y) * side;
            alongV[corner] += Normalized(ac * uvAb.x - ab * uvAc.x) * side;
        }
    }
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 normal = mesh.normals[i].Direction();
        // Takes out the part along the normal, so that the tangent lies in the surface.
        const Vec3 tangent = alongU[i] - normal * glm::dot(normal, alongU[i]);
        // The sign tells which way v runs. With normal z and tangent x the cross product is y, so
        // a v that grows towards -y gives -1.
        mesh.tangents.emplace_back(tangent, glm::dot(glm::cross(normal, tangent), alongV[i]) < 0 ? -1 : 1);
    }
}

} // namespace

ImportedMesh ImportMesh(std::span<const aiMesh* const> pieces, const MaterialImport& colors, bool withTangents) {
    // Asked of all the pieces before any is added, because one piece with the data obliges the
    // others to fill in theirs.
    const bool hasUvs = std::ranges::any_of(pieces, [](auto* piece) { return piece->HasTextureCoords(0); });
    const bool hasColors = std::ranges::any_of(pieces, [](auto* piece) { return piece->HasVertexColors(0); });
    const bool hasSkin = std::ranges::any_of(pieces, &aiMesh::HasBones);

    ImportedMesh mesh;
    for (const aiMesh* piece : pieces) {
        AddTriangles(mesh.data, *piece);
        if (hasUvs)
            AddUvs(mesh.data, *piece);
        if (hasColors)
            AddColors(mesh.data, *piece, colors);
        if (hasSkin)
            AddSkin(mesh, *piece);
    }
    if (withTangents && hasUvs)
        ComputeTangents(mesh.data);
    return mesh;
}

} // namespace soma::import
