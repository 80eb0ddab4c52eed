#include "apps/soma/CommandLine.h"

#include <algorithm>

#include <CLI/CLI.hpp>

#include "engine/app/Product.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "shell/StartUp.h"

namespace soma {
namespace {

constexpr int SmallestSide = 64, LargestSide = 8192;

Size ParseSize(const std::string& text) {
    const auto sides = strings::Split(strings::Lower(text), 'x');
    const auto side = [&](std::size_t index) {
        const int pixels = sides.size() == 2 ? strings::Parse<int>(sides[index]).value_or(0) : 0;
        if (pixels < SmallestSide || pixels > LargestSide)
            throw CLI::ValidationError(fmt::format("--size takes WxH, each from {} to {}, as in 1280x720; not \"{}\"",
                                                   SmallestSide, LargestSide, text));
        return pixels;
    };
    return {side(0), side(1)};
}

std::string ParseServer(const std::string& text) {
    const std::string lower = strings::Lower(text);
    for (const std::string_view scheme : {"http://", "https://"})
        if (lower.starts_with(scheme) && lower.size() > scheme.size())
            return text;
    throw CLI::ValidationError(
        fmt::format("--server takes an http:// or https:// address, as in http://localhost:8080/; not \"{}\"", text));
}

std::string BuildsHelp() {
    std::string help = "Builds:\n";
    for (const Build& build : Build::All()) {
        const std::string argument = build.argument.empty() ? "" : fmt::format(" [{}]", build.argument);
        help += fmt::format("  {:<28}{}\n", std::string(build.name) + argument, build.summary);
    }
    return help;
}

void Describe(CLI::App& parser, LaunchOptions& launch) {
    parser.add_option("BUILD", launch.build, "One of the builds below")->type_name("");
    parser.add_option("ARG", launch.argument, "What that build opens")->type_name("");
    const auto setSize = [&launch](const std::string& text) { launch.size = ParseSize(text); };
    const char* sizeHelp = "Of the window, or as much as fits on the screen in that shape; 1280x720 by default";
    parser.add_option_function<std::string>("--size", setSize, sizeHelp)->type_name("WxH");
    parser.add_flag("--log", launch.log, "Also print information lines");
    parser.add_option("--home", launch.home, "For preferences and all that is written; by default as XDG says")
        ->type_name("DIR");
    const auto setServer = [&launch](const std::string& text) { launch.server = ParseServer(text); };
    parser.add_option_function<std::string>("--server", setServer, "The model and update server")->type_name("URL");
    parser.add_option("--library", launch.library, "The folder of the account libraries")->type_name("DIR");
    parser.add_option("--camera", launch.camera, "A video device's number, or a video file")->type_name("INDEX|FILE");
    parser.set_version_flag("--version", fmt::format("{} {}", product::Name, product::Version), "Print the version");
}

/// "soma FOLDER" is short for "soma player FOLDER".
void ResolveBuild(LaunchOptions& launch) {
    const bool isModel = launch.build.contains('/') || Files::IsFolder(launch.build);
    if (!Build::Find(launch.build) && isModel && launch.argument.empty())
        launch.argument = std::exchange(launch.build, Build::Default);

    const Build* build = Build::Find(launch.build);
    if (!build)
        throw CLI::ValidationError(fmt::format("\"{}\" is neither a build nor a model folder", launch.build));
    if (build->argument.empty() && !launch.argument.empty())
        throw CLI::ValidationError(fmt::format("{} takes no argument, but got \"{}\"", build->name, launch.argument));
}

} // namespace

int EarlyExit::Report() const {
    fmt::print(code == 0 ? stdout : stderr, "{}\n", strings::Trim(text));
    return code;
}

std::expected<LaunchOptions, EarlyExit> ParseCommandLine(std::vector<std::string> arguments,
                                                         const ProgramHelp& program) {
    LaunchOptions launch;
    CLI::App parser(program.summary, program.name);
    parser.footer(BuildsHelp() + program.footer);
    Describe(parser, launch);
    try {
        // CLI11 takes a list from its back.
        std::ranges::reverse(arguments);
        parser.parse(arguments);
        ResolveBuild(launch);
    } catch (const CLI::CallForHelp&) {
        return std::unexpected(EarlyExit{0, parser.help()});
    } catch (const CLI::CallForVersion& version) {
        return std::unexpected(EarlyExit{0, version.what()});
    } catch (const CLI::ParseError& error) {
        return std::unexpected(
            EarlyExit{EarlyExit::BadUsage, fmt::format("{0}: {1} (see {0} --help)", program.name, error.what())});
    }
    if (launch.build == Build::Developer && launch.argument.empty())
        return std::unexpected(EarlyExit{0, fmt::to_string(fmt::join(DeveloperSceneNames(), "\n"))});
    return launch;
}

} // namespace soma
