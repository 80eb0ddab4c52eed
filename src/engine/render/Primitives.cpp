#include "engine/render/Primitives.h"

#include <numbers>

#include "engine/core/Enum.h"

namespace soma {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// A point of an outline that is turned about the y axis: x is the distance from the axis.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

void AddVertex(MeshData& mesh, Vec3 position, Vec3 normal, Vec3 tangent, Vec2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.emplace_back(normal);
    mesh.tangents.emplace_back(tangent, -1);
    mesh.uvs.push_back(uv);
}

constexpr int Segments = 40;

/// A grid of vertices, which turned shapes are made of.
struct Grid {
    std::uint32_t first, columns, rows;
    /// Whether its columns go round the y axis, so that fewer of them make a coarser level.
    bool isTurned;
};

/// Joins every `step`th vertex of the grid, row by row from the bottom left as seen from the front. Across the rows it
/// takes the same step where that ends on the last row.
void Join(MeshData& mesh, const Grid& grid, std::uint32_t step = 1) {
    const std::uint32_t across = (grid.rows - 1) % step == 0 ? step : 1;
    for (std::uint32_t row = 0; row + 1 < grid.rows; row += across) {
        for (std::uint32_t column = 0; column + 1 < grid.columns; column += step) {
            const std::uint32_t low = grid.first + row * grid.columns + column, high = low + across * grid.columns;
            mesh.indices.insert(mesh.indices.end(), {low, high, high + step, low, high + step, low + step});
        }
    }
}

/// Joins the vertices that were added last.
Grid JoinGrid(MeshData& mesh, std::uint32_t columns, std::uint32_t rows, bool isTurned = false) {
    const Grid grid{static_cast<std::uint32_t>(mesh.positions.size()) - columns * rows, columns, rows, isTurned};
    Join(mesh, grid);
    return grid;
}

/// Turned shapes are drawn with fewer segments where they are small on the screen: every second, fourth, fifth and
/// tenth column, each a level of detail over the same vertices. A level strays from the full surface by the sagitta of
/// its segments.
void AddLevels(MeshData& mesh, const std::vector<Grid>& grids) {
    SubMesh subMesh{.levels = {{0, static_cast<std::uint32_t>(mesh.indices.size()), 0}}};
    if (std::ranges::any_of(grids, &Grid::isTurned))
        for (const std::uint32_t step : {2u, 4u, 5u, 10u}) {
            const auto first = static_cast<std::uint32_t>(mesh.indices.size());
            for (const Grid& grid : grids)
                Join(mesh, grid, grid.isTurned ? step : 1);
            const float error = 0.5f * (1 - std::cos(Pi * static_cast<float>(step) / Segments));
            subMesh.levels.push_back({first, static_cast<std::uint32_t>(mesh.indices.size()) - first, error});
        }
    mesh.subMeshes = {subMesh};
}

Grid AddSquare(MeshData& mesh, Vec3 center, Vec3 normal, Vec3 up) {
    const Vec3 right = glm::cross(normal, up);
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        AddVertex(mesh, center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, right, uv);
    return JoinGrid(mesh, 2, 2);
}

/// The profile runs from the bottom to the top.
Grid AddTurned(MeshData& mesh, const std::vector<ProfilePoint>& profile) {
    for (std::size_t row = 0; row < profile.size(); ++row) {
        for (int column = 0; column <= Segments; ++column) {
            const Vec2 uv(float(column) / Segments, float(row) / float(profile.size() - 1));
            const Vec3 outward(-std::sin(2 * Pi * uv.x), 0, std::cos(2 * Pi * uv.x));
            const auto turned = [&](Vec2 flat) { return outward * flat.x + axis::Up * flat.y; };
            AddVertex(mesh, turned(profile[row].position), turned(profile[row].normal), glm::cross(outward, axis::Up),
                      uv);
        }
    }
    return JoinGrid(mesh, Segments + 1, profile.size(), true);
}

/// A straight stretch of a profile, with hard edges.
Grid AddBand(MeshData& mesh, Vec2 from, Vec2 to) {
    const Vec2 normal = Normalized(Vec2(to.y - from.y, from.x - to.x));
    return AddTurned(mesh, {{from, normal}, {to, normal}});
}

std::vector<ProfilePoint> HalfCircle() {
    constexpr int Rings = 20;
    std::vector<ProfilePoint> profile;
    for (int ring = 0; ring <= Rings; ++ring) {
        const float angle = Pi * float(ring) / Rings;
        const Vec2 normal(std::sin(angle), -std::cos(angle));
        profile.push_back({normal * 0.5f, normal});
    }
    return profile;
}

std::shared_ptr<Mesh> Build(Shape shape, bool withLevels = false) {
    MeshData mesh;
    std::vector<Grid> grids;
    switch (shape) {
    case Shape::None:
        return nullptr;
    case Shape::Cube:
        for (const Vec3& normal : {axis::Right, -axis::Right, axis::Up, -axis::Up, axis::Forward, -axis::Forward})
            grids.push_back(
                AddSquare(mesh, normal * 0.5f, normal, normal.y == 0 ? axis::Up : axis::Forward * normal.y));
        break;
    case Shape::Sphere:
        grids.push_back(AddTurned(mesh, HalfCircle()));
        break;
    case Shape::Quad:
        grids.push_back(AddSquare(mesh, {}, -axis::Forward, axis::Up));
        break;
    case Shape::Cylinder:
        grids.push_back(AddBand(mesh, {0, -0.5f}, {0.5f, -0.5f}));
        grids.push_back(AddBand(mesh, {0.5f, -0.5f}, {0.5f, 0.5f}));
        grids.push_back(AddBand(mesh, {0.5f, 0.5f}, {0, 0.5f}));
        break;
    case Shape::Cone:
        grids.push_back(AddBand(mesh, {0, -0.5f}, {0.5f, -0.5f}));
        grids.push_back(AddBand(mesh, {0.5f, -0.5f}, {0, 0.5f}));
        break;
    }
    if (withLevels)
        AddLevels(mesh, grids);
    auto built = std::make_shared<Mesh>(std::move(mesh));
    built->name = EnumName(shape);
    return built;
}

} // namespace

const std::shared_ptr<Mesh>& PrimitiveMesh(Shape shape) {
    static const std::array meshes{Build(Shape::None), Build(Shape::Cube),     Build(Shape::Sphere),
                                   Build(Shape::Quad), Build(Shape::Cylinder), Build(Shape::Cone)};
    return meshes.at(std::to_underlying(shape));
}

const std::shared_ptr<Mesh>& PrimitiveMeshWithLevels(Shape shape) {
    static const std::array meshes{Build(Shape::None, true), Build(Shape::Cube, true),     Build(Shape::Sphere, true),
                                   Build(Shape::Quad, true), Build(Shape::Cylinder, true), Build(Shape::Cone, true)};
    return meshes.at(std::to_underlying(shape));
}

} // namespace soma
