#pragma once

#include "apps/samples/eye/Eye.h"

// These rig a model of the eye's parts, still in the eye's units, and give it clips.
namespace soma::samples::eye {

/// "Pupil": it narrows and widens.
void AddPupilClip(Model& model, const ModelFit& fit);
/// For the whole eye: "Pupil", "Gaze" and "Explode". Each sets all that the others move, so any may follow any.
void AddAllClips(Model& model, const ModelFit& fit);

} // namespace soma::samples::eye
