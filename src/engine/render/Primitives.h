#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace soma {

/// Each fills the box from -0.5 to 0.5. The quad faces -z; the cylinder and the cone stand along y, the tip on top.
enum class Shape { None, Cube, Sphere, Quad, Cylinder, Cone };

/// The one shared mesh of that shape, with normals and texture coordinates. Null for `None`.
const std::shared_ptr<Mesh>& PrimitiveMesh(Shape shape);
/// The same shape with levels of detail: a sphere, cylinder or cone of fewer segments over the same vertices, for the
/// many small copies of a marker. A coarser level is shaded and textured a little otherwise, so plain shapes have none.
const std::shared_ptr<Mesh>& PrimitiveMeshWithLevels(Shape shape);

} // namespace soma
