#pragma once

#include "engine/core/Result.h"

namespace soma::test {

/// Rolling ground one unit across with a grain as fine as its grid, as a scan leaves it: a binary glTF file of about
/// `triangles` triangles in one mesh, with positions and indices and no normals.
Bytes NoisySurface(std::size_t triangles);

} // namespace soma::test
