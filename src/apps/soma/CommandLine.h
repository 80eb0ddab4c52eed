#pragma once

#include <expected>
#include <string>
#include <vector>

#include "shell/LaunchOptions.h"

namespace soma {

/// A command line that starts nothing: help or a list for stdout with code 0, or a complaint for stderr.
struct EarlyExit {
    static constexpr int Failure = 1, BadUsage = 2;

    int code = 0;
    std::string text;

    /// Prints the text and gives the code.
    int Report() const;
};

struct ProgramHelp {
    std::string name = "soma";
    std::string summary = "An interactive player for 3D anatomy teaching models.";
    std::string footer;
};

/// `arguments` are without the program's name.
std::expected<LaunchOptions, EarlyExit> ParseCommandLine(std::vector<std::string> arguments,
                                                         const ProgramHelp& program = {});

} // namespace soma
