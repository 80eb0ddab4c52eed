#pragma once

#include <optional>

#include "engine/modules/vision/Reference.h"

namespace soma::vision {

/// Where a reference lies in a frame, as its own patches attest.
struct Alignment : Fit {
    /// Of the patches that should be visible, the share that was found in place, at the level where most were.
    float support = 0;
};

/// Improves a guess from coarse to fine. It compares the frame with the reference and with nothing else, so errors do
/// not add up from frame to frame. Nothing if the reference is not near the guess.
std::optional<Alignment> Align(const Reference& reference, const Pyramid& frame, const Homography& guess);

} // namespace soma::vision
