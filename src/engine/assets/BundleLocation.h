#pragma once

#include <string>

#include "engine/core/Action.h"
#include "engine/core/Result.h"
#include "engine/core/Routine.h"

// A location is a path, a "file://" address, a place in a zip file ("model.zip!/folder/") or an http(s) address.
namespace soma::bundle_location {

/// "bundles/" in the streaming-assets folder: the build's base set.
std::string ReadOnlyFolder();
/// "bundles/" in the writable folder.
std::string WritableFolder();

/// Blocks, and fails for an http(s) address.
Result<Bytes> Read(const std::string& location);
Task<Result<Bytes>> ReadAsync(std::string location, Action<float> progress = {});

} // namespace soma::bundle_location
