#pragma once

#include "engine/modules/vision/Alignment.h"
#include "engine/modules/vision/Overlay.h"

namespace soma::vision {

/// One target from the frame it was found in until it is lost.
class Track {
public:
    Track(int id, std::shared_ptr<const Reference> reference, Alignment found);

    int Id() const { return mId; }
    /// False when the target is no longer there.
    bool Follow(const Pyramid& previous, const Pyramid& frame);
    Sighting Report(const Lens& lens);

private:
    /// How the target moved between the frames, by optical flow; no motion if that cannot be told.
    Homography Motion(const Pyramid& previous, const Pyramid& frame) const;
    void Steady(const Corners& measured);
    Mat4 SolvePose(const Lens& lens);

    int mId;
    std::shared_ptr<const Reference> mReference;
    Alignment mAlignment;
    /// Only while the page is small.
    std::optional<Overlay> mOverlay;
    Homography mLastMotion = Homography::eye();
    Corners mSteadied;
    /// The last pose as OpenCV has it; empty at first.
    cv::Mat mRotation, mTranslation;
};

} // namespace soma::vision
