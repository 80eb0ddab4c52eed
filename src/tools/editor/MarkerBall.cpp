#include "tools/editor/MarkerBall.h"

#include <map>

#include "engine/core/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace soma {

void MarkerBall::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("diameter", diameter);
}

void MarkerBall::Created() {
    // All the markers of a model share one ball, which is drawn from its levels of detail as they are small.
    static std::map<float, std::weak_ptr<Mesh>> balls;
    std::shared_ptr<Mesh> shared = balls[diameter].lock();
    if (!shared) {
        MeshData ball = PrimitiveMeshWithLevels(Shape::Sphere)->Data();
        for (Vec3& position : ball.positions)
            position *= diameter;
        for (SubMesh& subMesh : ball.subMeshes)
            for (MeshLevel& level : subMesh.levels)
                level.error *= diameter;
        shared = std::make_shared<Mesh>(std::move(ball));
        balls[diameter] = shared;
    }
    Owner().GetOrAdd<MeshRenderer>().SetMesh(std::move(shared));
}

} // namespace soma
