/*
 * Checks the thinning of meshes from the bottom up: first the distance from points to a surface,
 * then the simplifier that relies on it, then the levels built for a whole mesh. Two versions of
 * one terrain serve as input, with loose corners for the level builder and with joined ones for
 * the simplifier. The expected values come from hand-made cases or from slower, direct measuring,
 * so that a shortcut in the search cannot hide its own mistake.
 */
#include "engine/import/LevelsOfDetail.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/import/SplitSimplifier.h"
#include "engine/import/SurfaceDistance.h"

namespace soma {
namespace {

constexpr int Cells = 40;
// Lies on a grid corner, 20 / 40 = 0.5, which a float holds exactly; that is why the terrains can
// find it with ==. The ground around it stays within 0.05 of zero.
const Vec3 Peak{0.5f, 0.5f, 0.3f};

/// Rolling ground with one narrow spike, which an averaged error would overlook. No two triangles share a vertex.
MeshData Terrain() {
    MeshData mesh;
    for (int cell = 0; cell < Cells * Cells; ++cell)
        for (const Size& corner : {Size(0, 0), {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}}) {
            const Vec2 at = Vec2(Size(cell % Cells, cell / Cells) + corner) / float(Cells);
            // Taken before the position is added, so the size is the number of the vertex about to
            // come.
            mesh.indices.push_back(mesh.positions.size());
            mesh.positions.push_back(at == Vec2(Peak) ? Peak
                                                      : Vec3(at, 0.05f * std::sin(9 * at.x) * std::cos(7 * at.y)));
        }
    return mesh;
}

std::span<const std::uint32_t> IndicesOf(const MeshData& mesh, const MeshLevel& level) {
    return std::span(mesh.indices).subspan(level.firstIndex, level.indexCount);
}

TEST(SurfaceDistance, MeasuresToFacesEdgesAndCorners) {
    const std::vector<Vec3> corners{{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
    const SurfaceDistance surface(corners, std::vector<std::uint32_t>{0, 1, 2, 1, 1, 1});
    // In turn: above the face, 2 away; nearest to the edge along x, where 3 and 4 give 5; nearest
    // to the corner at the origin, again 5; and on the face itself. The second triangle, a single
    // point at (4, 0, 0), must not disturb any of them.
    const std::pair<Vec3, float> cases[] = {{{1, 1, -2}, 2}, {{2, -3, 4}, 5}, {{-3, -4, 0}, 5}, {{1, 1, 0}, 0}};
    for (const auto& [point, distance] : cases)
        EXPECT_NEAR(surface.Farthest({&point, 1}), distance, 1e-5f);
    // Beside the triangle, yet farther from its plane than the bound.
    const Triangle triangle{corners[0], corners[1], corners[2]};
    // The bound is squared like the result. The point is 2 from the plane, and 4 is already more
    // than 3, so any answer above 3 will do. Under a bound of 30 it must be exact: 9 + 16 + 4 =
    // 29.
    EXPECT_GT(SquaredDistance({-3, -4, 2}, triangle, 3), 3);
    EXPECT_NEAR(SquaredDistance({-3, -4, 2}, triangle, 30), 29, 1e-4f);
}

/// The terrain with its corners joined, as packing joins them, and a face with a corner twice.
MeshData JoinedTerrain() {
    MeshData mesh;
    for (int vertex = 0; vertex < (Cells + 1) * (Cells + 1); ++vertex) {
        const Vec2 at = Vec2(vertex % (Cells + 1), vertex / (Cells + 1)) / float(Cells);
        mesh.positions.push_back(at == Vec2(Peak) ? Peak : Vec3(at, 0.05f * std::sin(9 * at.x) * std::cos(7 * at.y)));
    }
    for (std::uint32_t cell = 0; cell < Cells * Cells; ++cell) {
        // A row has one vertex more than it has cells: cell 41 is the second of the second row and
        // starts at vertex 41 + 1 = 42.
        const std::uint32_t corner = cell / Cells * (Cells + 1) + cell % Cells;
        mesh.indices.insert(mesh.indices.end(), {corner, corner + 1, corner + Cells + 1, corner + 1, corner + Cells + 2,
                                                 corner + Cells + 1});
    }
    // Above the rest, as far as the finest levels stray.
    for (const float x : {0.3f, 0.35f})
        mesh.positions.emplace_back(x, 0.5f, 0.004f + 0.05f * std::sin(9 * x) * std::cos(7 * 0.5f));
    const std::uint32_t last = mesh.positions.size() - 1;
    mesh.indices.insert(mesh.indices.end(), {last - 1, last, last});
    return mesh;
}

/// The simplifier measures only the places whose covering face leaves them far; the answer must be that of measuring
/// every place of the full surface, the middle of a face without area apart.
TEST(SplitSimplifier, MeasuresTheFullSurfaceAsEveryPlaceWould) {
    const MeshData mesh = JoinedTerrain();
    std::vector<Vec3> places = mesh.positions;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        places.push_back((mesh.positions[mesh.indices[i]] + mesh.positions[mesh.indices[i + 1]] +
                          mesh.positions[mesh.indices[i + 2]]) /
                         3.f);
    const std::span middles = std::span(places).subspan(mesh.positions.size());
    places.pop_back();
    const SurfaceDistance full(mesh.positions, mesh.indices);
    SplitSimplifier simplifier(mesh.positions, mesh.indices, middles, full);
    // The tolerances rise because the same simplifier is used throughout, so later rounds measure
    // a surface that is already thinned.
    for (const float tolerance : {0.f, 0.002f, 0.01f, 0.05f}) {
        simplifier.Thin(tolerance);
        const std::vector<std::uint32_t> indices = simplifier.Indices();
        const SurfaceDistance toFaces(mesh.positions, indices);
        // The tree over the thinned faces is optional; without it the answer must be the same to
        // the last bit, hence no tolerance in the comparison.
        for (const SurfaceDistance* tree : {&toFaces, static_cast<const SurfaceDistance*>(nullptr)}) {
            EXPECT_EQ(simplifier.Farthest(tree, 0), toFaces.Farthest(places)) << "at " << tolerance;
            // The second argument is a floor for the answer: no place is as far away as 5, so 5
            // itself comes back.
            EXPECT_EQ(simplifier.Farthest(tree, 5), 5);
        }
    }
    EXPECT_LT(simplifier.IndexCount(), mesh.indices.size() / 4);
}

TEST(LevelsOfDetail, NoVertexStraysFartherThanALevelsError) {
    MeshData mesh = Terrain();
    BuildLevelsOfDetail(mesh);
    ASSERT_TRUE(mesh.Validate());
    // The 9600 loose corners must be joined into the 41 * 41 = 1681 places of the grid, or no edge
    // would have a neighbour to be thinned with.
    EXPECT_EQ(mesh.positions.size(), (Cells + 1) * (Cells + 1));
    const auto& levels = mesh.subMeshes.at(0).levels;
    ASSERT_GT(levels.size(), 5u);
    EXPECT_EQ(levels[0].indexCount, Cells * Cells * 6);

    for (std::size_t i = 1; i < levels.size(); ++i) {
        EXPECT_LT(levels[i].indexCount, levels[i - 1].indexCount);
        EXPECT_GT(levels[i].error, levels[i - 1].error);
        // Triangle by triangle, so that the search tree plays no part in the check.
        std::vector<float> nearest(mesh.positions.size(), 1e9f);
        // Keeps for each vertex the distance to its nearest triangle; the largest of these is how
        // far the level really strays from the full mesh.
        for (std::size_t first = 0; first < levels[i].indexCount; first += 3) {
            const SurfaceDistance triangle(mesh.positions, IndicesOf(mesh, levels[i]).subspan(first, 3));
            for (std::size_t vertex = 0; vertex < nearest.size(); ++vertex)
                nearest[vertex] = std::min(nearest[vertex], triangle.Farthest({&mesh.positions[vertex], 1}));
        }
        EXPECT_LE(std::ranges::max(nearest), levels[i].error + 1e-6f) << "level " << i;
    }
    const auto coarsest = IndicesOf(mesh, levels.back());
    // Equal when the coarsest level uses the vertices from 0 up without a gap: 0, 1, 2, 2, 1, 3
    // has the maximum 3 and four different numbers. Its vertices thus stand together at the front.
    EXPECT_EQ(std::ranges::max(coarsest) + 1, std::set(coarsest.begin(), coarsest.end()).size());
}

TEST(LevelsOfDetail, AFlatSheetLosesItsTrianglesButNotItsArea) {
    MeshData mesh = Terrain();
    for (Vec3& position : mesh.positions)
        position.z = 0;
    BuildLevelsOfDetail(mesh);

    const auto& levels = mesh.subMeshes.at(0).levels;
    // Searches from the coarsest level back, to find the one with the fewest triangles that is
    // still practically exact.
    const auto exact = std::ranges::find_if(levels.rbegin(), levels.rend(),
                                            [](const MeshLevel& level) { return level.error < 1e-4f; });
    const auto indices = IndicesOf(mesh, *exact);
    float area = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = mesh.positions[indices[i]], b = mesh.positions[indices[i + 1]],
                   c = mesh.positions[indices[i + 2]];
        // Signed, so a triangle that was turned over takes area away, and a hole or an overlap
        // also moves the sum from the 1 of the unit square.
        area += glm::cross(b - a, c - a).z / 2;
    }
    EXPECT_LT(indices.size(), levels[0].indexCount / 20);
    EXPECT_NEAR(area, 1, 1e-4f);
}

TEST(LevelsOfDetail, ThinsAFacetedMeshAndKeepsSubMeshesApart) {
    MeshData mesh = Terrain();
    const std::uint32_t half = mesh.indices.size() / 2;
    mesh.subMeshes = {{{{0, half}}}, {{{half, half}}}};
    // Gives each corner its own number as u. Corners at one place therefore differ, as on a
    // faceted mesh, and after the vertices are reordered u still tells which half a corner came
    // from.
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
        mesh.uvs.emplace_back(i, 0);
    BuildLevelsOfDetail(mesh);

    ASSERT_TRUE(mesh.Validate());
    for (const int side : {0, 1}) {
        EXPECT_LT(mesh.subMeshes[side].levels.back().indexCount, half / 10);
        for (const MeshLevel& level : mesh.subMeshes[side].levels)
            for (const std::uint32_t index : IndicesOf(mesh, level))
                ASSERT_EQ(mesh.uvs[index].x >= half, side == 1);
    }
}

} // namespace
} // namespace soma
