/*
 * Holds one shared state that BeginFrame advances, so the delta and time getters stay the same
 * between frames. RealTime and UniqueTimestamp read a system clock at each call instead.
 * BudgetLeft counts from the frameStart that the last BeginFrame stored.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace soma {
namespace {

constexpr double LongestFrame = 1.0 / 3;
constexpr double LoadBudget = 0.025;

struct State {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double frameStart = 0;
    double time = 0, unscaledTime = 0;
    float delta = 0, unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    std::optional<float> fixedStep;
} state;

} // namespace

float Clock::Delta() {
    return state.delta;
}

float Clock::UnscaledDelta() {
    return state.unscaledDelta;
}

double Clock::Time() {
    return state.time;
}

double Clock::UnscaledTime() {
    return state.unscaledTime;
}

std::int64_t Clock::FrameNumber() {
    return state.frame;
}

float Clock::Scale() {
    return state.scale;
}

void Clock::SetScale(float scale) {
    state.scale = std::max(scale, 0.f);
}

void Clock::SetFixedStep(std::optional<float> seconds) {
    state.fixedStep = seconds;
}

std::optional<float> Clock::FixedStep() {
    return state.fixedStep;
}

double Clock::RealTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - state.start).count();
}

std::chrono::system_clock::time_point Clock::UniqueTimestamp() {
    using namespace std::chrono;
    static time_point<system_clock, milliseconds> last;
    // Calls at 500, 500 and 502 ms give 500, 501 and 502. If the system clock is set back, the
    // result goes on from `last`.
    last = std::max(floor<milliseconds>(system_clock::now()), last + 1ms);
    return last;
}

std::chrono::duration<double> Clock::BudgetLeft() {
    return std::chrono::duration<double>(std::max(state.frameStart + LoadBudget - RealTime(), 0.0));
}

void Clock::BeginFrame() {
    const double now = RealTime();
    const double passed = state.fixedStep.value_or(now - state.frameStart);
    // Real time even under a fixed step, because BudgetLeft compares it with RealTime.
    state.frameStart = now;
    state.unscaledDelta = static_cast<float>(passed);
    // At scale 0.5 a stall of 2 s gives a delta of about 0.167, while unscaledTime gains the full
    // 2 s. A fixed step is not capped.
    state.delta = static_cast<float>(state.fixedStep ? passed : std::min(passed, LongestFrame)) * state.scale;
    state.unscaledTime += passed;
    state.time += state.delta;
    ++state.frame;
}

void Clock::Reset() {
    // A new State takes `start` from the clock again, so RealTime restarts at zero.
    state = {};
}

} // namespace soma
