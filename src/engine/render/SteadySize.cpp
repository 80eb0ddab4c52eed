/*
 * Scales an object in the world by its distance from the main camera: at 0.1 per unit, a distance
 * of 20 gives 2 on each axis, within the bounds.
 */
#include "engine/render/SteadySize.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/WorldScale.h"

namespace soma {

void SteadySizer::Apply() {
    if (const Camera* camera = Camera::Main())
        SetWorldScale(Owner(), Vec3(size.At(glm::distance(camera->Owner().Position(), Owner().Position()))));
}

void SteadySizer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("perDistance", size.perDistance);
    fields.Add("least", size.least);
    fields.Add("most", size.most);
}

} // namespace soma
