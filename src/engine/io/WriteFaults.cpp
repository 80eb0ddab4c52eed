/*
 * Counts the steps of writing and breaks the chosen ones. Arm sets the plan and Strike, called at
 * each step, carries it out.
 */
#include "engine/io/WriteFaults.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace soma::write_faults {
namespace {

std::atomic<bool> armed = false;
std::atomic<int> counted = 0;
std::array<std::atomic<int>, MostBreaks> fatalSteps;
std::array<std::atomic<Fault>, MostBreaks> fatalFaults;

} // namespace

void Arm(std::span<const Break> breaks) {
    counted = 0;
    for (std::size_t index = 0; index < MostBreaks; ++index) {
        const bool isNamed = index < breaks.size();
        // Steps count from 1, so 0 marks a slot that matches nothing. Breaks beyond MostBreaks are
        // ignored.
        fatalSteps[index] = isNamed ? breaks[index].step : 0;
        fatalFaults[index] = isNamed ? breaks[index].fault : Fault::None;
    }
    armed = true;
}

void Disarm() {
    armed = false;
}

int Counted() {
    return counted;
}

// After Arm(3, Fault::Fail) two calls give false, and the third sets EIO and gives true.
bool Strike() {
    if (!armed.load(std::memory_order_relaxed))
        return false;
    const int step = ++counted;
    const auto named = std::ranges::find(fatalSteps, step, [](const std::atomic<int>& each) { return each.load(); });
    if (named == fatalSteps.end())
        return false;
    const Fault fault = fatalFaults[named - fatalSteps.begin()];
    if (fault == Fault::Kill)
        std::raise(SIGKILL);
    if (fault != Fault::Fail)
        return false;
    errno = EIO;
    return true;
}

} // namespace soma::write_faults
