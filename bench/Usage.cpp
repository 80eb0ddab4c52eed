/*
 * Reads this process's times and memory from the Linux clocks and from /proc. Each call reads
 * afresh and keeps no state.
 */
#include "Usage.h"

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/core/Strings.h"

namespace soma::bench::usage {
namespace {

double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// The kernel gives kB after blanks, which stod skips: "VmRSS:  204800 kB" yields 200.
double StatusMiB(const std::string& label) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(label))
            return std::stod(line.substr(label.size())) / 1024;
    throw std::runtime_error("the system does not report " + label);
}

} // namespace

double SecondsSinceStart() {
    // Counted from the end of the program's name, which may hold spaces.
    constexpr int StartTimeField = 20;
    std::string line;
    std::getline(std::ifstream("/proc/self/stat"), line);
    // Cutting at the last ")" makes it element 0 and the process state, the third field, element
    // 1. Element 20 is thus field 22, the start in clock ticks since boot, which is why the boot
    // clock is read below.
    const double ticks = std::stod(strings::Split(line.substr(line.rfind(')')), ' ').at(StartTimeField));
    return Seconds(CLOCK_BOOTTIME) - ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessorSeconds() {
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

double ResidentMiB() {
    return StatusMiB("VmRSS:");
}

double PeakMiB() {
    return StatusMiB("VmHWM:");
}

} // namespace soma::bench::usage
