/*
 * Builds the side of a cone or a cut cone from two rings of vertices, top ring first, and joins
 * them with triangles. Neither end is closed.
 */
#include "display/gadgets/MeshCreator.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace soma {

namespace {

// Even a ring of radius 0 gets `count` vertices, all at one point, so that each face has a tip
// with its own normal. With four sides, tip 0 faces 45 degrees, halfway between the rim vertices
// at 0 and 90.
void AddRing(MeshData& mesh, int count, float radius, float z, float slope, float v) {
    const float step = glm::two_pi<float>() / count;
    for (int i = 0; i < count; ++i) {
        // A tip has no direction of its own, so it takes that of the middle of its face.
        const float facing = step * (radius == 0 ? i + 0.5f : i);
        mesh.positions.emplace_back(radius * std::cos(step * i), radius * std::sin(step * i), z);
        mesh.normals.emplace_back(Vec3(std::cos(slope) * Vec2(std::cos(facing), std::sin(facing)), -std::sin(slope)));
        mesh.uvs.emplace_back(static_cast<float>(i) / count, v);
    }
}

} // namespace

SceneObject& MeshCreator::CreateCone(int numVertices, float radiusTop, float radiusBottom, float length,
                                     float openingAngle, bool addCollider) {
    if (openingAngle > 0 && openingAngle < 180) {
        radiusTop = 0;
        // An angle of 90 degrees and a length of 2 give a radius of 2 * tan(45°) = 2.
        radiusBottom = length * std::tan(glm::radians(openingAngle) / 2);
    }
    MeshData data;
    // The normals lean by this angle towards the narrower end; equal radii give 0, so they point
    // straight out.
    const float slope = std::atan2(radiusBottom - radiusTop, length);
    AddRing(data, numVertices, radiusTop, 0, slope, 1);
    AddRing(data, numVertices, radiusBottom, length, slope, 0);
    const auto n = static_cast<std::uint32_t>(data.positions.size() / 2);
    for (std::uint32_t i = 0; i < n; ++i) {
        // Wraps round to close the side: with n = 4, i = 3 is joined to j = 0.
        const std::uint32_t j = (i + 1) % n;
        if (radiusTop == 0)
            data.indices.insert(data.indices.end(), {n + i, i, n + j});
        else
            data.indices.insert(data.indices.end(), {i, j, n + i});
        // Only a cut cone needs a second triangle per side. For n = 4 and i = 3 the two are (3, 0,
        // 7) and (4, 7, 0), which turn the same way; with a tip, one of them would have no area.
        if (radiusTop != 0 && radiusBottom != 0)
            data.indices.insert(data.indices.end(), {n + j, n + i, j});
    }
    const auto mesh = std::make_shared<Mesh>(std::move(data));
    mesh->name = fmt::format("Cone{0}v{1}t{2}b{3}l{3}o", n, radiusTop, radiusBottom, length);
    SceneObject& cone = SceneObject::Create("Cone");
    cone.Add<MeshRenderer>().SetMesh(mesh);
    if (addCollider)
        cone.Add<MeshCollider>();
    return cone;
}

} // namespace soma
