#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace soma {

/// Each fills the box from -0.5 to 0.5. The quad faces -z; the cylinder and the cone stand along y, the tip on top.
enum class Shape { None, Cube, Sphere, Quad, Cylinder, Cone };

/// The one shared mesh of that shape, with normals and texture coordinates. Null for `None`.
const std::shared_ptr<Mesh>& PrimitiveMesh(Shape shape);

} // namespace soma
