#pragma once

// What this process has taken so far.
namespace soma::bench::usage {

/// From before its libraries were loaded. It may be up to a hundredth too long.
double SecondsSinceStart();
/// Of all threads.
double ProcessorSeconds();
double ResidentMiB();
double PeakMiB();

} // namespace soma::bench::usage
