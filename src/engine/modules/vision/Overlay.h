#pragma once

#include <optional>

#include "engine/modules/vision/Reference.h"

namespace soma::vision {

/// A reference laid over a frame as a whole. A small, blurred page has few patches that can be placed one by one,
/// but all its pixels together still say where it is.
struct Overlay {
    Homography homography;
    /// The share of the variance within the page that the reference does not explain, from 0 to 1.
    double misfit = 1;
};

/// Improves a guess that is within a few pixels. Nothing for a page large enough for patches, not near the guess, or
/// fitting worse than `mostMisfit`. Loosely it tells only where a page is that is known; closely, also whether it is
/// that page and not another one with the same layout.
std::optional<Overlay> FitOverlay(const Reference& reference, const Pyramid& frame, const Homography& guess,
                                  double mostMisfit = 0.15);

} // namespace soma::vision
