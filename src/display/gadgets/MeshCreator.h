#pragma once

#include "engine/scene/SceneObject.h"

namespace soma {

class MeshCreator {
public:
    /// A new object with an open cone along +z, its top at the origin. An opening angle strictly between 0 and 180
    /// degrees takes the place of both radii. `numVertices` is at least 3.
    static SceneObject& CreateCone(int numVertices, float radiusTop, float radiusBottom, float length,
                                   float openingAngle, bool addCollider);
};

} // namespace soma
