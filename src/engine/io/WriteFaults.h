#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>

// Breaks the writing of files on purpose, for the tests that prove a save whole or absent. Nothing but a test arms it.
//
// The steps of writing are counted across all of `Files`: each write into a temporary file (after half of its bytes),
// each sync of one, each rename, and each step of putting back what a failed set had renamed.
namespace soma::write_faults {

enum class Fault {
    None, ///< Only counts.
    Fail, ///< The step fails as a full or broken disk would, with EIO.
    Kill, ///< The process dies there, by SIGKILL.
};

/// The `step`th step from now, counted from 1.
struct Break {
    int step;
    Fault fault;
};

constexpr std::size_t MostBreaks = 4;

/// Counts from 0 again, and breaks each step named.
void Arm(std::span<const Break> breaks);
inline void Arm(std::initializer_list<Break> breaks) {
    Arm(std::span(breaks.begin(), breaks.size()));
}
inline void Arm(int step, Fault fault) {
    Arm({{step, fault}});
}
/// Neither counts nor breaks anything any more.
void Disarm();
/// Since the last `Arm`.
int Counted();

/// Marks one step; true when it is to fail, and `errno` then says so.
bool Strike();

} // namespace soma::write_faults
