/*
 * Shows a coloured frame rate label that is hidden until `ShowFPS(true)`.
 */
#pragma once

#include "framework/overlays/FrameRateMeter.h"
#include "framework/singletons/MonoSingleton.h"

namespace soma {

/// The frame rate in the top left corner.
class FPSCalc : public MonoSingleton<FPSCalc> {
public:
    bool IsShowFPS = false;
    /// In seconds.
    float updateInterval = 0.1f;

    void ShowFPS(bool visible) { IsShowFPS = visible; }
    // Both limits are exclusive: 31 is green, 30 yellow and 15 red.
    static Color ColorOf(float rate) { return rate > 30 ? colors::Green : rate > 15 ? colors::Yellow : colors::Red; }

    void Describe(Fields& fields) override;

protected:
    // The meter's start time is 0 until set, so without this the first interval would reach back
    // to the clock's zero.
    void FirstFrame() override { mFrameRate.Restart(); }
    void Update() override;

private:
    FrameRateMeter mFrameRate;
};

} // namespace soma
