#include "engine/import/SmoothNormals.h"

#include <map>

#include <assimp/mesh.h>
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace soma::import {
namespace {

/// Rolling ground of sharp ridges, each triangle with corners of its own, so that every place is shared by several
/// faces and some of them turn too far from the others. Large enough to be worked on in many runs.
aiMesh Ridges(int cells) {
    aiMesh mesh;
    // Rolling, so that no two faces turn alike.
    const auto height = [](int x, int y) { return (x % 2 == 0 ? 0.f : 1.5f) + 0.3f * std::sin(0.7f * y + 0.4f * x); };
    std::vector<aiVector3D> corners;
    for (int cell = 0; cell < cells * cells; ++cell) {
        const int x = cell % cells, y = cell / cells;
        const auto at = [&](int dx, int dy) { return aiVector3D(x + dx, y + dy, height(x + dx, y + dy)); };
        for (const aiVector3D& corner : {at(0, 0), at(1, 0), at(0, 1), at(1, 0), at(1, 1), at(0, 1)})
            corners.push_back(corner);
    }
    mesh.mNumVertices = corners.size();
    mesh.mVertices = new aiVector3D[corners.size()];
    std::ranges::copy(corners, mesh.mVertices);
    mesh.mNumFaces = corners.size() / 3;
    mesh.mFaces = new aiFace[mesh.mNumFaces];
    for (unsigned face = 0; face < mesh.mNumFaces; ++face) {
        mesh.mFaces[face].mNumIndices = 3;
        mesh.mFaces[face].mIndices = new unsigned[3]{3 * face, 3 * face + 1, 3 * face + 2};
    }
    return mesh;
}

/// Each corner's normal is that of the faces at its place that turn less than the limit from its own, averaged.
TEST(SmoothNormals, AverageTheFacesAtAPlaceThatAgreeWithTheCorner) {
    aiMesh mesh = Ridges(150);
    AddSmoothNormals(mesh);
    ASSERT_TRUE(mesh.HasNormals());

    std::map<std::tuple<float, float, float>, std::vector<aiVector3D>> facesAt;
    std::vector<aiVector3D> faceNormals;
    for (unsigned face = 0; face < mesh.mNumFaces; ++face) {
        const aiVector3D* corner = &mesh.mVertices[3 * face];
        faceNormals.push_back(((corner[1] - corner[0]) ^ (corner[2] - corner[0])).Normalize());
        for (int i = 0; i < 3; ++i)
            facesAt[{corner[i].x, corner[i].y, corner[i].z}].push_back(faceNormals.back());
    }
    const float leastAgreement = std::cos(glm::radians(SmoothingDegrees));
    std::size_t creased = 0;
    for (unsigned vertex = 0; vertex < mesh.mNumVertices; ++vertex) {
        const aiVector3D& place = mesh.mVertices[vertex];
        const aiVector3D own = faceNormals[vertex / 3];
        aiVector3D sum;
        const auto& around = facesAt[{place.x, place.y, place.z}];
        for (const aiVector3D& normal : around)
            if (normal * own >= leastAgreement)
                sum += normal;
        creased += std::ranges::any_of(around, [&](const aiVector3D& normal) { return normal * own < leastAgreement; });
        ASSERT_LT((mesh.mNormals[vertex] - sum.Normalize()).Length(), 1e-4f) << "corner " << vertex;
    }
    EXPECT_GT(creased, mesh.mNumVertices / 4);
}

} // namespace
} // namespace soma::import
