#include "engine/import/SmoothNormals.h"

#include <ctime>
#include <map>
#include <numbers>

#include <assimp/mesh.h>
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "support/Sanitized.h"

namespace soma::import {
namespace {

/// Each triangle with corners of its own, as a file without normals is read.
aiMesh Unshared(const std::vector<aiVector3D>& corners) {
    aiMesh mesh;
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

/// Rolling ground of sharp ridges, so that every place is shared by several faces and some of them turn too far from
/// the others. Large enough to be worked on in many runs.
std::vector<aiVector3D> Ridges(int cells) {
    // Rolling, so that no two faces turn alike.
    const auto height = [](int x, int y) { return (x % 2 == 0 ? 0.f : 1.5f) + 0.3f * std::sin(0.7f * y + 0.4f * x); };
    std::vector<aiVector3D> corners;
    for (int cell = 0; cell < cells * cells; ++cell) {
        const int x = cell % cells, y = cell / cells;
        const auto at = [&](int dx, int dy) { return aiVector3D(x + dx, y + dy, height(x + dx, y + dy)); };
        for (const aiVector3D& corner : {at(0, 0), at(1, 0), at(0, 1), at(1, 0), at(1, 1), at(0, 1)})
            corners.push_back(corner);
    }
    return corners;
}

/// `triangles` around the point at the origin, their far edges `drop` below it: the more, the more their normals
/// differ.
std::vector<aiVector3D> Fan(int triangles, float drop) {
    const auto rim = [&](int step) {
        const double angle = 2 * std::numbers::pi * step / triangles;
        return aiVector3D(float(std::cos(angle)), float(std::sin(angle)), -drop);
    };
    std::vector<aiVector3D> corners;
    for (int step = 0; step < triangles; ++step)
        for (const aiVector3D& corner : {aiVector3D(), rim(step), rim(step + 1)})
            corners.push_back(corner);
    return corners;
}

/// A globe of `rings` rings, whose poles are fans.
std::vector<aiVector3D> Sphere(int rings) {
    const auto at = [&](int ring, int step) {
        const double up = std::numbers::pi * ring / rings, around = std::numbers::pi * step / rings;
        return aiVector3D(float(std::sin(up) * std::cos(around)), float(std::sin(up) * std::sin(around)),
                          float(std::cos(up)));
    };
    std::vector<aiVector3D> corners;
    for (int ring = 0; ring < rings; ++ring)
        for (int step = 0; step < 2 * rings; ++step)
            for (const aiVector3D& corner : {at(ring, step), at(ring + 1, step), at(ring + 1, step + 1), at(ring, step),
                                             at(ring + 1, step + 1), at(ring, step + 1)})
                corners.push_back(corner);
    return corners;
}

std::vector<aiVector3D> Cube() {
    std::vector<aiVector3D> corners;
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.f, 1.f}) {
            const auto at = [&](float u, float v) {
                aiVector3D corner;
                corner[axis] = side;
                corner[(axis + 1) % 3] = side * u;
                corner[(axis + 2) % 3] = v;
                return corner;
            };
            for (const aiVector3D& corner : {at(-1, -1), at(1, -1), at(1, 1), at(-1, -1), at(1, 1), at(-1, 1)})
                corners.push_back(corner);
        }
    return corners;
}

/// Each corner's normal is that of the faces at its place that turn less than the limit from its own, averaged: on
/// ground with creases, on a cube whose edges all stay hard, on a globe, and at the middle of fans of many triangles.
TEST(SmoothNormals, AverageTheFacesAtAPlaceThatAgreeWithTheCorner) {
    const struct {
        std::string_view name;
        std::vector<aiVector3D> corners;
        std::size_t leastCreased;
    } shapes[] = {
        {"ridges", Ridges(150), 150 * 150 * 6 / 4},
        {"a cube", Cube(), 36},
        {"a globe", Sphere(24), 0},
        {"a flat fan", Fan(3000, 0.3f), 0},
        {"a steep fan", Fan(3000, 1.5f), 3000},
    };
    for (const auto& [name, corners, leastCreased] : shapes) {
        aiMesh mesh = Unshared(corners);
        AddSmoothNormals(mesh);
        ASSERT_TRUE(mesh.HasNormals()) << name;

        std::map<std::tuple<float, float, float>, std::vector<aiVector3D>> facesAt;
        std::vector<aiVector3D> faceNormals;
        for (unsigned face = 0; face < mesh.mNumFaces; ++face) {
            const aiVector3D* corner = &mesh.mVertices[3 * face];
            faceNormals.push_back(((corner[1] - corner[0]) ^ (corner[2] - corner[0])).NormalizeSafe());
            for (int i = 0; i < 3; ++i)
                facesAt[{corner[i].x, corner[i].y, corner[i].z}].push_back(faceNormals.back());
        }
        const float leastAgreement = std::cos(glm::radians(SmoothingDegrees));
        std::size_t creased = 0;
        for (unsigned vertex = 0; vertex < mesh.mNumVertices; ++vertex) {
            const aiVector3D& place = mesh.mVertices[vertex];
            // As the corner's own faces give it, so that a face at the limit falls on the same side.
            const aiVector3D own = aiVector3D(faceNormals[vertex / 3]).NormalizeSafe();
            aiVector3D sum;
            const auto& around = facesAt[{place.x, place.y, place.z}];
            for (const aiVector3D& normal : around)
                if (normal * own >= leastAgreement)
                    sum += normal;
            creased +=
                std::ranges::any_of(around, [&](const aiVector3D& normal) { return normal * own < leastAgreement; });
            ASSERT_LT((mesh.mNormals[vertex] - sum.NormalizeSafe()).Length(), 1e-4f) << name << ", corner " << vertex;
        }
        EXPECT_GE(creased, leastCreased) << name;
    }
}

double ProcessorSeconds() {
    return double(std::clock()) / CLOCKS_PER_SEC;
}

/// A point that very many triangles share, as a scan may leave where it failed: four times the triangles may cost at
/// most eight times as much, where comparing each corner there with every face costs sixteen times.
TEST(SmoothNormals, ManyFacesAtOnePlaceCostInProportionToTheirNumber) {
    if (test::IsSanitized)
        GTEST_SKIP() << "a sanitizer's cost is not the code's";
    std::vector<double> seconds;
    for (const int triangles : {10'000, 40'000}) {
        aiMesh mesh = Unshared(Fan(triangles, 1.5f));
        const double start = ProcessorSeconds();
        AddSmoothNormals(mesh);
        seconds.push_back(ProcessorSeconds() - start);
    }
    EXPECT_LT(seconds[1], 8 * seconds[0]) << seconds[0] << " s, then " << seconds[1] << " s";
}

} // namespace
} // namespace soma::import
