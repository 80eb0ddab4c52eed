#pragma once

#include <optional>
#include <string>

#include "tools/pipeline/ModelFolder.h"

// Real model folders, for the tests of the resource layer and those above it. No path ends in "/".
namespace soma::test {

/// "Small", 小模型: the cubes "Left", "Middle" and "Right" (左块, 中块, 右块), 0.8 wide, at x = -1.1, 0 and 1.1. The
/// two animation kinds also have the clips "Lift" and "Drop", which move "Middle" by one unit in one second.
ModelFolder SmallModel(ModelType kind = ModelType::ANATOMY);

/// `SmallModel` with "Left" drawn from a mesh a hundredth as large under a scale of 100, as parts of some FBX files
/// are.
ModelFolder ScaledSmallModel();

/// Gives `path`, and throws on failure: `WriteModel(folder / "Small")`.
std::string WriteModel(std::string path, ModelFolder content = SmallModel());

// The build makes these two, and all tests share them: copy one before changing it.

std::string SampleEye();
/// A real heart of 112 named parts. Skip the test when there is none.
std::optional<std::string> PackedHeart();

} // namespace soma::test
