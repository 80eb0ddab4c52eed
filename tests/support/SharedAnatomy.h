#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Files.h"
#include "engine/io/Folders.h"

namespace soma::test {

/// A file of the real models in "../shared/anatomy" beside the checkout. They are not part of it: skip without them.
inline std::optional<std::string> SharedAnatomy(std::string_view name) {
    const std::string path =
        paths::Normalize(fmt::format("{}/../../../shared/anatomy/{}", Folders::Executable(), name));
    return Files::IsFile(path) ? std::optional(path) : std::nullopt;
}

} // namespace soma::test
