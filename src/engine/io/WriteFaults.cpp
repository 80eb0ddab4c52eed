#include "engine/io/WriteFaults.h"

#include <atomic>
#include <cerrno>
#include <csignal>

namespace soma::write_faults {
namespace {

std::atomic<bool> armed = false;
std::atomic<int> counted = 0;
std::atomic<int> fatalStep = 0;
std::atomic<Fault> fatalFault = Fault::None;

} // namespace

void Arm(int step, Fault fault) {
    counted = 0;
    fatalStep = step;
    fatalFault = fault;
    armed = true;
}

void Disarm() {
    armed = false;
}

int Counted() {
    return counted;
}

bool Strike() {
    if (!armed.load(std::memory_order_relaxed))
        return false;
    if (++counted != fatalStep)
        return false;
    if (fatalFault == Fault::Kill)
        std::raise(SIGKILL);
    if (fatalFault != Fault::Fail)
        return false;
    errno = EIO;
    return true;
}

} // namespace soma::write_faults
