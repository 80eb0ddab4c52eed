#pragma once

#include <assimp/scene.h>

#include "engine/import/GltfOutline.h"

// What the importer gives is held to what a model may be, before its own validation tells of it in its words.
namespace soma::import {

/// Fails for nodes nested deeper than a model may be, a name with a NUL in it, or a vertex that is not finite.
Result<> CheckScene(const aiScene& scene);

/// A clip of which no channel could be read is left out with a warning, where the importer would refuse the model.
void LeaveOutEmptyClips(aiScene& scene);

/// The importer drops, unsaid, a triangle whose corners are not all among the vertices of its mesh.
void TellDroppedTriangles(const aiScene& scene, const GltfOutline& outline);

} // namespace soma::import
