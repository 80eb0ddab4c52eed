#pragma once

struct aiMesh;

namespace soma::import {

/// Gives a mesh of triangles that has no normals the normals of its faces, averaged at each place over the faces that
/// turn less than `SmoothingDegrees` from the vertex's own. Corners that share a place are found by sorting, and where
/// very many share one, its faces are summed from a tree of their normals, so the cost grows with the vertices and not
/// with their square. A mesh with normals, or with points or lines, is left as it is.
void AddSmoothNormals(aiMesh& mesh);

constexpr float SmoothingDegrees = 80;

} // namespace soma::import
