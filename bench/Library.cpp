#include <CLI/CLI.hpp>
#include <GLES3/gl3.h>

#include "Commands.h"
#include "Must.h"
#include "Usage.h"
#include "drive/Driver.h"
#include "drive/Sight.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "shell/StartUp.h"
#include "support/AccountLibrary.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace soma::bench {
namespace {

constexpr int DraggedFrames = 60;

struct Row {
    double shown = 0, peak = 0, dragged = 0, longest = 0, through = 0, throughLongest = 0;
    /// After the window grows to 3840 x 2160 and shrinks back: the MiB of the previews held before, grown and shrunk,
    /// the seconds until the grown previews are sharp, and the longest frame meanwhile after the first.
    double held = 0, grownHeld = 0, shrunkHeld = 0, sharp = 0, grownLongest = 0;
};

/// Of the pictures that the list's previews hold, at four bytes a pixel.
double HeldMiB(drive::Driver& driver) {
    return strings::Parse<double>(strings::Trim(Must(driver.Run("pixels Scroll View")))).value() * 4 / (1 << 20);
}

/// The median and the longest.
std::pair<double, double> Spread(std::vector<double> times) {
    std::ranges::sort(times);
    return {times[times.size() / 2], times.back()};
}

double FrameMilliseconds(const std::function<void()>& work) {
    const double start = Clock::RealTime();
    work();
    glFinish();
    return (Clock::RealTime() - start) * 1000;
}

/// Signs in to an account of `count` models in the offline build, waits for the list to stand still, drags it up, and
/// then scrolls through it to its end, a view at a time.
Row MeasureLibrary(int count) {
    const test::TempFolder library, home;
    test::WriteAccountLibrary(library.Path(), "account", count, test::SamplePreview());
    LaunchOptions launch;
    launch.build = "offline";
    launch.library = library.Path();
    launch.home = home.Path();
    const auto application = Must(StartUp(launch, Display::Offscreen, drive::Driver::FrameSeconds));
    drive::Driver driver(*application);
    Must(driver.Run("until InputField \n click InputField \n type account"));
    Row row;
    const double start = Clock::RealTime();
    Must(driver.Run("click Button \n until Button_item m0 \n settle"));
    row.shown = Clock::RealTime() - start;
    row.peak = usage::PeakMiB();

    Vec2 point = Must(drive::sight::Where("Button_item m0"));
    driver.hand.OutwaitDoubleClick();
    driver.hand.Move(point);
    driver.hand.Press();
    std::vector<double> dragged;
    for (int frame = 0; frame < DraggedFrames; ++frame) {
        point.y -= 4;
        dragged.push_back(FrameMilliseconds([&] { driver.hand.Move(point); }));
    }
    driver.hand.Release();
    Must(driver.Settle());
    std::tie(row.dragged, row.longest) = Spread(dragged);

    ScrollView& list = *Handle(World::Find("Scroll View"))->Get<ScrollView>();
    std::vector<double> through;
    for (float offset = 0; offset < list.MaxOffset().y + 1; offset += list.ViewportSize().y) {
        list.SetOffset({0, offset});
        through.push_back(FrameMilliseconds([&] { driver.Frames(); }));
        driver.Frames(4);
    }
    Must(driver.Settle());
    row.through = usage::PeakMiB();
    row.throughLongest = Spread(through).second;

    row.held = HeldMiB(driver);
    const double grown = Clock::RealTime();
    // The frame of the resize itself makes the window's buffers anew, whatever the list holds.
    Must(driver.Run("resize 3840 2160 \n longest \n settle"));
    row.sharp = Clock::RealTime() - grown;
    row.grownLongest = strings::Parse<double>(strings::Trim(Must(driver.Run("longest")))).value();
    row.grownHeld = HeldMiB(driver);
    Must(driver.Run("resize 1280 720 \n settle"));
    row.shrunkHeld = HeldMiB(driver);
    return row;
}

void MeasureApart(const std::vector<int>& counts) {
    fmt::print("{:<10}{:>10}{:>10}{:>22}{:>26}\n", "models", "shown", "peak", "dragging (longest)",
               "through to the end (longest)");
    std::optional<double> firstPeak;
    std::vector<std::string> resized;
    for (const int count : counts) {
        const test::ProcessResult run = test::RunProgram("soma-bench", {"library", "--one", std::to_string(count)});
        if (run.exitCode != 0)
            throw std::runtime_error(fmt::format("measuring a library of {} failed: {}", count, run.err));
        const auto values = strings::Split(strings::Trim(run.out), ' ');
        const auto value = [&](std::size_t i) { return strings::Parse<double>(values.at(i)).value(); };
        firstPeak = firstPeak.value_or(value(1));
        fmt::print("{:<10}{:>8.1f} s{:>6.0f} MiB{:>11.1f} ms ({:.0f} ms){:>10.0f} MiB ({:.0f} ms)   +{:.0f} MiB\n",
                   count, value(0), value(1), value(2), value(3), value(4), value(5),
                   std::max(value(1), value(4)) - *firstPeak);
        std::fflush(stdout);
        resized.push_back(fmt::format("{:<10}{:>10.1f} MiB{:>10.1f} MiB{:>10.1f} MiB{:>10.2f} s{:>10.0f} ms\n", count,
                                      value(6), value(7), value(8), value(9), value(10)));
    }
    fmt::print("\nThe previews held at the end of the list, as the window grows to 3840 x 2160 and shrinks back:\n");
    fmt::print("{:<10}{:>14}{:>14}{:>14}{:>12}{:>13}\n", "models", "held", "grown", "shrunk", "sharp in", "(longest)");
    for (const std::string& line : resized)
        fmt::print("{}", line);
}

} // namespace

void AddLibraryCommand(CLI::App& program) {
    const auto counts = std::make_shared<std::vector<int>>(std::vector{10, 100, 1000, 5000});
    const auto one = std::make_shared<int>(0);
    CLI::App& command =
        *program.add_subcommand("library", "Signs in to accounts of many models in the offline build, at 1280 x 720");
    command.add_option("MODELS", *counts, "How many models each account has")->capture_default_str();
    // Each account is measured in a process of its own, which this program starts, so that its peak is its own.
    command.add_option("--one", *one)->group("");
    command.callback([counts, one] {
        if (*one == 0)
            return MeasureApart(*counts);
        const Row row = MeasureLibrary(*one);
        fmt::print("{} {} {} {} {} {} {} {} {} {} {}\n", row.shown, row.peak, row.dragged, row.longest, row.through,
                   row.throughLongest, row.held, row.grownHeld, row.shrunkHeld, row.sharp, row.grownLongest);
    });
}

} // namespace soma::bench
