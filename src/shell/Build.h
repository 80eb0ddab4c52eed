#pragma once

#include <span>
#include <string_view>

namespace soma {

/// One of the products that the program can start as. What it does is said by its entry scene, "Scenes/<name>".
struct Build {
    static constexpr std::string_view Default = "player";
    static constexpr std::string_view Developer = "dev";

    std::string_view name;
    /// What may follow the name on the command line; empty for nothing.
    std::string_view argument;
    std::string_view summary;

    static std::span<const Build> All();
    /// Null for an unknown name.
    static const Build* Find(std::string_view name);
};

} // namespace soma
