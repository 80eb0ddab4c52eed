#pragma once

#include "engine/import/Model.h"

namespace soma::samples {

/// Throws when there is no such node.
int NodeNamed(const Model& model, std::string_view name);

/// Those top nodes of a model without skins or clips, with only the meshes, materials and pictures that they use.
Model PartsOf(const Model& model, std::initializer_list<std::string_view> names);

/// Makes a part bend between two new bones of its own, and gives the one that is meant to move. That stands at `pivot`,
/// in the part's space. `share` says how far a vertex follows it, from the vertex's place and texture coordinates.
int AddBendingBone(Model& model, int part, Vec3 pivot, const std::function<float(Vec3, Vec2)>& share);

} // namespace soma::samples
