/*
 * Learns pictures of pages as targets for tracking and hands the engine one shared module that
 * does so. A picture is turned grey and shrunk, then learned afresh or recalled with its compiled
 * bytes; either way it must show enough anchors to become a target.
 */
#include "engine/io/Module.h"
#include "engine/modules/vision/Compiled.h"
#include "engine/modules/vision/PageTracker.h"

namespace soma::vision {
namespace {

constexpr std::size_t FewestAnchors = 30;

/// The grey picture that a page is learned from.
Result<cv::Mat1b> GreyPage(const Pixels& picture) {
    // A page is rarely seen larger; a larger picture would cost every page of a book memory.
    constexpr double LongestSide = 800;
    constexpr int ShortestSide = 64;
    // Never above 1, so small pictures are not enlarged: 1600 by 1200 gives 0.5, 400 by 300 gives
    // 1. The 1 in the maximum keeps an empty picture from dividing by zero.
    const double factor = std::min(LongestSide / std::max({picture.size.x, picture.size.y, 1}), 1.0);
    // Tested after scaling: 2000 by 100 shrinks by 0.4 to a height of 40 and is refused.
    if (std::min(picture.size.x, picture.size.y) * factor < ShortestSide)
        return Fail("the picture is too small or too narrow to be tracked");
    return ResizeBy(ToGrey(picture), factor).picture;
}

Result<std::shared_ptr<const Target>> Plain(const Result<std::shared_ptr<Reference>>& reference) {
    if (!reference)
        return Fail(reference);
    if ((*reference)->anchors.front().size() < FewestAnchors)
        return Fail("the picture is too plain to be tracked");
    return *reference;
}

class VisionModule : public Module {
public:
    Result<std::shared_ptr<const Target>> Learn(const Pixels& picture) override {
        const auto grey = GreyPage(picture);
        return grey ? Plain(std::make_shared<Reference>(*grey)) : Fail(grey);
    }

    Result<std::shared_ptr<const Target>> Recall(const Pixels& picture, ByteView compiled) override {
        const auto grey = GreyPage(picture);
        return grey ? Plain(vision::Recall(*grey, compiled)) : Fail(grey);
    }

    Bytes Compile(const Target& target) override { return vision::Compile(static_cast<const Reference&>(target)); }

    std::shared_ptr<const Index> IndexOf(const std::vector<NumberedTarget>& targets) override {
        return std::make_shared<PageIndex>(targets);
    }

    std::unique_ptr<Tracker> NewTracker() override { return std::make_unique<PageTracker>(); }
};

} // namespace
} // namespace soma::vision

void* SomaModule() {
    static soma::vision::VisionModule module;
    // Converted to the base first, because a void pointer can only be cast back to the type it was
    // made from.
    return static_cast<soma::vision::Module*>(&module);
}
