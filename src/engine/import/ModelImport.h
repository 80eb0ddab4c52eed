#pragma once

#include "engine/import/Model.h"

namespace soma {

/// Reads a glTF, FBX or OBJ file into a valid model with at least one part. What faces +z in the file faces -z in the
/// model, and nothing is mirrored. What has to be left out, such as a texture that cannot be read, logs a warning.
Result<Model> ImportModel(const std::string& path);

} // namespace soma
