#pragma once

#include "tools/pipeline/ModelFolder.h"

namespace soma::samples::eye {

/// Pins the mark points and hotpoints on the whole eye, with their tables and icons.
void AddMarks(ModelFolder& content, const ModelFit& fit);

} // namespace soma::samples::eye
