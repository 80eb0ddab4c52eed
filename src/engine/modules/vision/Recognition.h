#pragma once

#include "engine/modules/vision/Alignment.h"

namespace soma::vision {

/// What one frame offers for telling which page it shows. Any number of threads may ask it at once.
class Recognition {
public:
    /// Successive attempts look at different sizes: the usual case, a small page, a blurred or very near one.
    Recognition(const Pyramid& frame, int attempt);

    /// What the index is to be asked about.
    const Features& Seen() const { return mFeatures; }
    /// Features only suggest a place: the matches that the index gives for the reference, which may be none. A page
    /// counts as found when its own patches are there, all over it.
    std::optional<Alignment> Find(const Reference& reference, const Matches& matches) const;

private:
    std::optional<Homography> GuessFromFeatures(const Reference& reference, const Matches& matches) const;
    std::optional<Alignment> Confirm(const Reference& reference, const Homography& guess) const;

    const Pyramid& mFrame;
    double mTolerance;
    Features mFeatures;
    /// Bright four-sided shapes. Of a far page of small print there is little else to see.
    std::vector<Corners> mSheets;
};

} // namespace soma::vision
