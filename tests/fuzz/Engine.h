#pragma once

#include <string>

#include "engine/app/Application.h"

namespace soma::fuzz {

/// An engine with no display, its home in a temporary folder, kept for the whole process: each input is read by the
/// same one, as the player's are.
Application& Engine();
/// An empty folder of the engine's home, for files that an input is unpacked into. Made on first use.
const std::string& Scratch();

} // namespace soma::fuzz
