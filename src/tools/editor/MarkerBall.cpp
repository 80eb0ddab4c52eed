#include "tools/editor/MarkerBall.h"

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
    MeshData ball = PrimitiveMesh(Shape::Sphere)->Data();
    for (Vec3& position : ball.positions)
        position *= diameter;
    Owner().GetOrAdd<MeshRenderer>().SetMesh(std::make_shared<Mesh>(std::move(ball)));
}

} // namespace soma
