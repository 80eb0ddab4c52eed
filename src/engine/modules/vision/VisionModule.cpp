#include "engine/io/Module.h"
#include "engine/modules/vision/PageTracker.h"

namespace soma::vision {
namespace {

class VisionModule : public Module {
public:
    Result<std::shared_ptr<const Target>> Learn(const Pixels& picture) override {
        // A page is rarely seen larger; a larger picture would cost every page of a book memory.
        constexpr double LongestSide = 800;
        constexpr int ShortestSide = 64;
        constexpr std::size_t FewestAnchors = 30;
        const double factor = std::min(LongestSide / std::max({picture.size.x, picture.size.y, 1}), 1.0);
        if (std::min(picture.size.x, picture.size.y) * factor < ShortestSide)
            return Fail("the picture is too small or too narrow to be tracked");
        auto reference = std::make_shared<Reference>(ResizeBy(ToGrey(picture), factor).picture);
        if (reference->anchors.front().size() < FewestAnchors)
            return Fail("the picture is too plain to be tracked");
        return reference;
    }

    std::shared_ptr<const Index> IndexOf(const std::vector<NumberedTarget>& targets) override {
        return std::make_shared<PageIndex>(targets);
    }

    std::unique_ptr<Tracker> NewTracker() override { return std::make_unique<PageTracker>(); }
};

} // namespace
} // namespace soma::vision

void* SomaModule() {
    static soma::vision::VisionModule module;
    return static_cast<soma::vision::Module*>(&module);
}
