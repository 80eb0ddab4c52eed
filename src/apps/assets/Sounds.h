#pragma once

#include "engine/assets/BundleWriter.h"

namespace soma {

/// A fading note, as a WAV file of one 16-bit channel.
Bytes Chime(double hertz, double seconds = 0.5, double loudness = 0.37);

/// The built-in sounds: of dialogs that open and close, and of the guided tour.
void AddSounds(BundleWriter& builtin);

} // namespace soma
