#pragma once

#include <vector>

#include "engine/media/Sound.h"

namespace soma::samples {

/// Plucked notes in even steps, in semitones from the A of 440 Hz. What still rings at the end sounds on at the start,
/// so the piece loops without a seam.
Sound Loop(const std::vector<int>& notes, float step);
/// The same, starting from silence and dying away within `seconds`.
Sound Phrase(const std::vector<int>& notes, float step, float seconds);

} // namespace soma::samples
