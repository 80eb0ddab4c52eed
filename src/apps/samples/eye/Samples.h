#pragma once

#include "apps/samples/eye/Eye.h"
#include "tools/pipeline/ModelFolder.h"

// The models that are made of the eye's parts, each with its display kind and opening view.
namespace soma::samples::eye {

/// With marks and hotpoints.
ModelFolder WholeEye(const Eye& eye);
ModelFolder FrontSegment(const Eye& eye);
ModelFolder EyeInMotion(const Eye& eye);
ModelFolder MovingPupil(const Eye& eye);
ModelFolder SuspendedLens(const Eye& eye);
ModelFolder Fundus(const Eye& eye);
ModelFolder Muscles(const Eye& eye);
/// The three coats, side by side.
ModelFolder Coats(const Eye& eye);

} // namespace soma::samples::eye
