#pragma once

#include <functional>

#include "engine/render/MeshData.h"

namespace soma {

/// Makes a valid mesh quick to draw. Equal vertices are joined and unused ones dropped, each sub-mesh gets a chain of
/// coarser levels, triangles are ordered for the vertex cache, and the vertices of the coarsest level come first.
///
/// A level's error is measured, not estimated: it is the greatest distance between the level and the full surface, each
/// way, taken at every vertex and at the middle of every triangle.
///
/// `progress` is told the share of the work that is done, from 0 to 1, as each step ends, on the thread that called.
void BuildLevelsOfDetail(MeshData& mesh, const std::function<void(float share)>& progress = {});

} // namespace soma
