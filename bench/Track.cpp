/*
 * Learns a target picture and any further ones, then runs the tracker over the frames of a video
 * or a still. Track() prints a line for each frame to standard output, and ReportTimes() sends the
 * timings to standard error, so the corners can be piped on their own. The command's options live
 * in a shared struct that the callback keeps until it runs.
 */
#include <utility>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "Must.h"
#include "engine/core/Clock.h"
#include "engine/media/FrameReader.h"
#include "engine/tracking/PictureTracker.h"

namespace soma::bench {
namespace {

constexpr int FramesOfAStill = 10;

struct Options {
    std::string picture, frames;
    std::vector<std::string> others;
};

// Gives the id by which Track() tells the wanted picture from the others.
int AddTarget(PictureTracker& tracker, const std::string& path) {
    const PictureTarget target = Must(PictureTarget::Learn(Must(Picture::Load(path))));
    tracker.Add(target);
    return target.Id();
}

void ReportTimes(std::string_view activity, std::vector<double> seconds) {
    if (seconds.empty())
        return;
    // The upper of the two middle values counts as the median: of 4 times it is the third
    // shortest.
    std::ranges::sort(seconds);
    fmt::print(stderr, "{}: {} frames, median {:.1f} ms, longest {:.1f} ms\n", activity, seconds.size(),
               seconds[seconds.size() / 2] * 1000, seconds.back() * 1000);
}

void PrintFrame(int index, const Sighting* sighting) {
    if (!sighting)
        return fmt::print("{} lost\n", index);
    fmt::print("{}", index);
    for (const Vec2& corner : sighting->corners)
        fmt::print(" {:.2f} {:.2f}", corner.x, corner.y);
    fmt::print("\n");
}

void Track(const Options& options) {
    FrameReader reader = Must(FrameReader::Open(options.frames));
    const auto tracker = Must(PictureTracker::Create());
    for (const std::string& other : options.others)
        AddTarget(*tracker, other);
    const int id = AddTarget(*tracker, options.picture);

    std::vector<double> following, searching;
    bool wasSeen = false;
    // A still never runs out, so the count ends it after indices 0 to 9; a video ends when the
    // reader gives no frame.
    for (int index = 0; !reader.IsStill() || index < FramesOfAStill; ++index) {
        const auto frame = Must(reader.Next());
        if (!frame)
            break;
        const double start = Clock::RealTime();
        const auto sightings = tracker->Process(frame->picture, Lens::Usual(frame->picture.GetSize()));
        // A frame counts as following when the picture was seen in it and in the one before. Lost,
        // seen, seen, lost gives searching, searching, following, searching. The exchange stands
        // left of the && so that it stores the new state for every frame.
        const bool isSeen = !sightings.empty() && sightings.front().targetId == id;
        (std::exchange(wasSeen, isSeen) && isSeen ? following : searching).push_back(Clock::RealTime() - start);
        PrintFrame(index, isSeen ? &sightings.front() : nullptr);
    }
    ReportTimes("following", following);
    ReportTimes("searching", searching);
}

} // namespace

void AddTrackCommand(CLI::App& program) {
    const auto options = std::make_shared<Options>();
    CLI::App& command = *program.add_subcommand("track", "Follows a picture through a video");
    command.footer("Prints \"INDEX x0 y0 x1 y1 x2 y2 x3 y3\" or \"INDEX lost\" for each frame: the picture's corners,\n"
                   "clockwise from its top left, in pixels from the frame's top left. Times go to standard error.");
    command.add_option("PICTURE", options->picture, "The target, PNG or JPEG")->required();
    command.add_option("FRAMES", options->frames, "A video, or a picture that stands for 10 frames")->required();
    command.add_option("--among", options->others, "Further targets that are looked for");
    command.callback([options] { Track(*options); });
}

} // namespace soma::bench
