#pragma once

#include "engine/import/Model.h"

namespace soma {

/// Maps a point of a model as it was to where it lies after `FitToView`.
struct ModelFit {
    Vec3 centre;
    float scale = 1;

    Vec3 operator()(Vec3 point) const { return (point - centre) * scale; }
};

/// Centres a valid model on the origin and makes its longest side three units, which suits the orbit camera's limits.
/// The scale goes into vertices, poses and clips alike, so no node gains one. Fails for a model without extent.
Result<ModelFit> FitToView(Model& model);

/// Moves each part's origin to its middle without moving the part, since a part is dragged at the depth of its origin.
/// Origins that something depends on stay: those of parents, bones, animated nodes and shared meshes.
void CentrePivots(Model& model);

/// The orbit camera's first pose. Angles are degrees.
struct OpeningView {
    float yaw = 0, pitch = 0;
    Vec3 pivot;
    /// Above 1 it comes nearer than shows the whole model.
    float zoom = 1;
};

/// How far from the pivot the camera must be for the model to fill a screen of that aspect.
float FillingDistance(const Model& model, const OpeningView& view, float aspect);

} // namespace soma
