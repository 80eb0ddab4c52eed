#pragma once

#include "apps/samples/modelling/Curves.h"
#include "apps/samples/modelling/Surface.h"

// What lies around the eyeball.
namespace soma::samples::eye {

/// From within the sclera to the cut end behind the apex of the orbit.
Spline<Vec3> OpticNerveCourse();
Surface OpticNerve();

/// On the texture of a muscle, v runs from the insertion at 0 to the origin at 1, and the flesh lies between these.
inline constexpr float FleshBegins = 0.2f, FleshEnds = 0.92f;

Surface SuperiorRectus();
Surface InferiorRectus();
Surface MedialRectus();
Surface LateralRectus();
Surface SuperiorOblique();
Surface InferiorOblique();
Surface Trochlea();
Surface CommonTendinousRing();

} // namespace soma::samples::eye
