#pragma once

#include "engine/core/Result.h"

namespace soma::drive {

class Driver;

/// Random clicks on visible controls and parts, drags, wheel turns and keys; the same seed does the same again. It
/// leaves alone what is named or captioned like a quit control. Fails when an exception was caught, the application
/// quit, or, every few steps and at the end, a load does not end or nothing is left that a click could reach; it says
/// what it did last.
Result<> RunMonkey(Driver& driver, int seed, int steps);

} // namespace soma::drive
