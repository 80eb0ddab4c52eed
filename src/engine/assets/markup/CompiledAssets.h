#pragma once

#include <filesystem>

#include "engine/assets/BundleSet.h"

namespace soma {

/// An assets folder as bundles; docs/markup.md says what goes where.
struct CompiledAssets {
    BundleWriter builtin;
    std::vector<NamedBundle> bundles;

    /// The error names file and line.
    static Result<CompiledAssets> From(const std::filesystem::path& assetsFolder);
};

} // namespace soma
