#pragma once

#include <span>

#include "engine/import/MaterialImport.h"

namespace soma::import {

struct ImportedMesh {
    MeshData data;
    /// For each bind pose, the name of its node in the file. An empty name stands for the mesh's own node.
    std::vector<std::string> boneNames;
};

/// One mesh with a sub-mesh for each piece. The pieces hold triangles only, and have normals.
ImportedMesh ImportMesh(std::span<const aiMesh* const> pieces, const MaterialImport& colors, bool withTangents);

} // namespace soma::import
