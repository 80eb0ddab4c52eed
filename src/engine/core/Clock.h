#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace soma {

/// Time in seconds. It moves once a frame: by the time that has really passed, or by a fixed step.
class Clock {
public:
    /// The length of the last frame, scaled. A long stall counts as a third of a second.
    static float Delta();
    static float UnscaledDelta();
    /// Since the start, at the beginning of this frame.
    static double Time();
    static double UnscaledTime();
    static std::int64_t FrameNumber();

    static float Scale();
    static void SetScale(float scale);

    /// With a step, every frame counts as that long however long it took: for tests and for recording.
    static void SetFixedStep(std::optional<float> seconds);
    static std::optional<float> FixedStep();

    /// Since the start, read now from the system. No fixed step touches it: for time-outs and measurements.
    static double RealTime();
    /// The calendar time. No two calls give the same millisecond, so it can name files.
    static std::chrono::system_clock::time_point UniqueTimestamp();

    /// What is left of the time that loading may take in this frame.
    static std::chrono::duration<double> BudgetLeft();

    /// For the frame loop.
    static void BeginFrame();
    static void Reset();
};

} // namespace soma
