/*
 * Measures how long soma-pack takes for surfaces of growing size, and whether that time grows with
 * the number of triangles. For each size a surface is generated and written, packed in a process
 * of its own, and compared with the size before it. On request the same input also goes to another
 * command, or through the packing steps in this process, timed one by one.
 */
#include <CLI/CLI.hpp>

#include "Commands.h"
#include "Must.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/import/LevelsOfDetail.h"
#include "engine/import/ModelImport.h"
#include "support/NoisySurface.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "tools/pipeline/ModelFolder.h"

namespace soma::bench {
namespace {

struct Options {
    std::vector<std::size_t> sizes;
    /// Run on the same file beside the packer, with "{}" for its path.
    std::string beside;
    bool steps = false;
};

// Real time, processor time and peak memory of one finished process.
struct Run {
    double seconds = 0, processorSeconds = 0, peakMiB = 0;
};

// Flushed line by line, so that results show while a larger surface is still being packed.
void Report(std::string_view figure, const std::string& value) {
    fmt::print("{:<36}{}\n", figure, value);
    std::fflush(stdout);
}

std::string Describe(const Run& run) {
    return fmt::format("{:.2f} s ({:.1f} s of processor), {:.0f} MiB at most", run.seconds, run.processorSeconds,
                       run.peakMiB);
}

// Waits for the process to end, so the real time includes starting it. A failed run throws with
// what it wrote to its error stream, and no figure is given for it.
Run Timed(const std::vector<std::string>& command) {
    const double start = Clock::RealTime();
    const test::ProcessResult result = test::Process(command).Wait();
    if (result.exitCode != 0)
        throw std::runtime_error(fmt::format("{} failed: {}", command.front(), strings::Trim(result.err)));
    return {Clock::RealTime() - start, result.processorSeconds, result.peakMiB};
}

double Seconds(const std::function<void()>& work) {
    const double start = Clock::RealTime();
    work();
    return Clock::RealTime() - start;
}

/// In this process, one after the other, as the packer takes them.
std::string Steps(const std::string& file, const std::string& folder) {
    // Filled by the first step, changed in place by the next two and moved away by the last, so
    // the steps cannot change places.
    std::optional<Model> model;
    const double reading = Seconds([&] { model = Must(ImportModel(file)); });
    const double fitting = Seconds([&] {
        Must(FitToView(*model));
        CentrePivots(*model);
    });
    const double levels = Seconds([&] {
        for (MeshData& mesh : model->meshes)
            BuildLevelsOfDetail(mesh);
    });
    const double writing =
        Seconds([&] { Must(WriteModelFolder({.identifier = "Surface", .model = std::move(*model)}, folder)); });
    return fmt::format("reading {:.2f} s, framing {:.2f} s, levels of detail {:.2f} s, writing {:.2f} s", reading,
                       fitting, levels, writing);
}

// 250,000 becomes "250 k" and 1,500,000 becomes "1.5 M".
std::string Label(std::size_t triangles) {
    return triangles >= 1'000'000 ? fmt::format("{:g} M", double(triangles) / 1e6)
                                  : fmt::format("{:g} k", double(triangles) / 1e3);
}

void PackSurfaces(const Options& options) {
    // The size before this one, empty on the first turn, which therefore reports no growth.
    std::optional<std::pair<std::size_t, Run>> last;
    for (const std::size_t triangles : options.sizes) {
        const test::TempFolder work;
        const std::string file = work.Write("surface.glb", test::NoisySurface(triangles));
        const Run packed = Timed({test::ProgramPath("soma-pack"), file, work / "packed"});
        const std::string label = fmt::format("one mesh of {} triangles", Label(triangles));
        Report(label, Describe(packed));
        // If 250,000 triangles take 1 s and 1,000,000 take 4.4 s, this reports 4.0 times the
        // triangles and 4.4 times as long. Figures close to each other mean that the time grows
        // linearly.
        if (last)
            Report("  growth",
                   fmt::format("{:.1f} times the triangles take {:.1f} times as long",
                               double(triangles) / double(last->first), packed.seconds / last->second.seconds));
        last = {triangles, packed};
        if (!options.beside.empty()) {
            // Split at each space, with no regard to quotes, so an argument cannot hold one. An
            // argument is replaced when it is exactly "{}"; in "--file={}" the braces stay.
            std::vector<std::string> command = strings::Split(options.beside, ' ');
            std::ranges::replace(command, std::string("{}"), file);
            const Run shown = Timed(command);
            Report("  a viewer of the same file", fmt::format("{}, packing takes {:.1f} times as long", Describe(shown),
                                                              packed.seconds / shown.seconds));
        }
        // Written to a folder apart from the packer's result. This run does not enter the growth,
        // which compares the packer's own times.
        if (options.steps)
            Report("  steps", Steps(file, work / "steps"));
    }
}

} // namespace

void AddMeshCommand(CLI::App& program) {
    const auto options = std::make_shared<Options>();
    // Set before the option is added, because the default shown in the help is captured at that
    // moment.
    options->sizes = {250'000, 1'000'000, 5'000'000, 20'000'000};
    CLI::App& command = *program.add_subcommand("mesh", "Packs one noisy surface of each size, as a scan leaves it");
    command.add_option("TRIANGLES", options->sizes, "About how many triangles each surface has")->capture_default_str();
    command.add_option("--beside", options->beside, "A command that opens the same file, with {} for its path");
    command.add_flag("--steps", options->steps, "Also time each step of packing, in this process");
    command.callback([options] { PackSurfaces(*options); });
}

} // namespace soma::bench
