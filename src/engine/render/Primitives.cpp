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

/// Joins the vertices that were added last, row by row from the bottom left as seen from the front.
void JoinGrid(MeshData& mesh, std::uint32_t columns, std::uint32_t rows) {
    const std::uint32_t first = mesh.positions.size() - columns * rows;
    for (std::uint32_t row = 0; row + 1 < rows; ++row) {
        for (std::uint32_t column = 0; column + 1 < columns; ++column) {
            const std::uint32_t low = first + row * columns + column, high = low + columns;
            mesh.indices.insert(mesh.indices.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
}

void AddSquare(MeshData& mesh, Vec3 center, Vec3 normal, Vec3 up) {
    const Vec3 right = glm::cross(normal, up);
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        AddVertex(mesh, center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, right, uv);
    JoinGrid(mesh, 2, 2);
}

/// The profile runs from the bottom to the top.
void AddTurned(MeshData& mesh, const std::vector<ProfilePoint>& profile) {
    constexpr int Segments = 40;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        for (int column = 0; column <= Segments; ++column) {
            const Vec2 uv(float(column) / Segments, float(row) / float(profile.size() - 1));
            const Vec3 outward(-std::sin(2 * Pi * uv.x), 0, std::cos(2 * Pi * uv.x));
            const auto turned = [&](Vec2 flat) { return outward * flat.x + axis::Up * flat.y; };
            AddVertex(mesh, turned(profile[row].position), turned(profile[row].normal), glm::cross(outward, axis::Up),
                      uv);
        }
    }
    JoinGrid(mesh, Segments + 1, profile.size());
}

/// A straight stretch of a profile, with hard edges.
void AddBand(MeshData& mesh, Vec2 from, Vec2 to) {
    const Vec2 normal = Normalized(Vec2(to.y - from.y, from.x - to.x));
    AddTurned(mesh, {{from, normal}, {to, normal}});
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

std::shared_ptr<Mesh> Build(Shape shape) {
    MeshData mesh;
    switch (shape) {
    case Shape::None:
        return nullptr;
    case Shape::Cube:
        for (const Vec3& normal : {axis::Right, -axis::Right, axis::Up, -axis::Up, axis::Forward, -axis::Forward})
            AddSquare(mesh, normal * 0.5f, normal, normal.y == 0 ? axis::Up : axis::Forward * normal.y);
        break;
    case Shape::Sphere:
        AddTurned(mesh, HalfCircle());
        break;
    case Shape::Quad:
        AddSquare(mesh, {}, -axis::Forward, axis::Up);
        break;
    case Shape::Cylinder:
        AddBand(mesh, {0, -0.5f}, {0.5f, -0.5f});
        AddBand(mesh, {0.5f, -0.5f}, {0.5f, 0.5f});
        AddBand(mesh, {0.5f, 0.5f}, {0, 0.5f});
        break;
    case Shape::Cone:
        AddBand(mesh, {0, -0.5f}, {0.5f, -0.5f});
        AddBand(mesh, {0.5f, -0.5f}, {0, 0.5f});
        break;
    }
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

} // namespace soma
