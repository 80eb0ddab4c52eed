#pragma once

#include "engine/core/Clock.h"

namespace soma {

/// Frames a second of real time.
class FrameRateMeter {
public:
    float Rate() const { return mRate; }

    /// Counts this frame, and measures anew once `interval` seconds have passed.
    void Count(double interval) {
        ++mFrames;
        if (const double elapsed = Clock::RealTime() - mSince; elapsed >= interval) {
            mRate = static_cast<float>(mFrames / elapsed);
            Restart();
        }
    }
    void Restart() {
        mFrames = 0;
        mSince = Clock::RealTime();
    }

private:
    float mRate = 0;
    int mFrames = 0;
    double mSince = 0;
};

} // namespace soma
