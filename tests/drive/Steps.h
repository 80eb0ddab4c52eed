#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace soma::drive {

class Driver;

/// `line` is a step's word and its arguments. Gives what the step prints.
Result<std::string> RunStep(Driver& driver, std::string_view line);
std::string StepsHelp();

} // namespace soma::drive
