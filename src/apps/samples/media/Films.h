#pragma once

#include "apps/samples/Studio.h"
#include "apps/samples/eye/Eye.h"
#include "engine/media/Film.h"

namespace soma::samples {

/// Five seconds: a lamp comes on and goes off, and the pupil answers.
Film PupilFilm(const eye::Eye& eye, Studio& studio);
/// How a model is turned, zoomed and moved.
Film GuideFilm(const eye::Eye& eye, Studio& studio);

} // namespace soma::samples
