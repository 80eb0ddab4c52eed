#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Result.h"
#include "shell/LaunchOptions.h"

namespace soma {

/// Sets the folders, registers all classes, opens the display and loads the build's entry scene. No frame has run yet.
Result<std::unique_ptr<Application>> StartUp(const LaunchOptions& launch, Display display,
                                             std::optional<float> fixedStep = {});

/// Calls every folder's `Register…Classes`.
void RegisterAllClasses();

/// What `soma dev` can open, sorted.
std::vector<std::string> DeveloperSceneNames();

} // namespace soma
