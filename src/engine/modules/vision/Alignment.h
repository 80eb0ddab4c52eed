#pragma once

#include <optional>

#include "engine/modules/vision/Reference.h"

namespace soma::vision {

/// Where a reference lies in a frame, as its own patches attest.
struct Alignment : Fit {
    /// Of the patches that should be visible, the share that was found in place, at the level where most were.
    float support = 0;
    /// How well the patches that were missed keep apart from those that were found, up to 1. They do where something
    /// covers the page. They do not on another page of the same book, which shares its heading, rules and frames.
    float order = 0;
    /// Then a blur alone scatters the misses, and their order says nothing.
    bool isSmall = false;
};

/// Whether the patches leave open that the frame shows another page with the same layout. A small page's patches cannot
/// tell, but all its pixels together can: a look-alike leaves much more of them unexplained than a blur or noise does.
bool MayBeLookAlike(const Alignment& aligned, const Reference& reference, const Pyramid& frame);

/// Improves a guess from coarse to fine. It compares the frame with the reference and with nothing else, so errors do
/// not add up from frame to frame. Nothing if the reference is not near the guess.
std::optional<Alignment> Align(const Reference& reference, const Pyramid& frame, const Homography& guess);

} // namespace soma::vision
