#include "engine/tracking/CameraFeed.h"

#include <thread>

#include "support/EngineTest.h"
#include "support/PagedBook.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Closing the camera, as leaving AR does, returns at once: a search under way ends on its own, and what it found is
// dropped. Here the search is long, for it also makes the index of many pages.
TEST_F(EngineTest, ACameraFeedClosesWithoutWaitingForASearchUnderWay) {
    constexpr int Pages = 60;
    const TempFolder folder;
    const Picture page = PageOfBook(0);
    ASSERT_TRUE(page.Save(folder / "page.jpg"));
    const Bytes compiled = PictureTarget::Learn(page).value().Compiled();
    const auto tracker = std::shared_ptr(PictureTracker::Create().value());
    for (int i = 0; i < Pages; ++i)
        tracker->Add(PictureTarget::Recall(page, compiled).value());

    using Steady = std::chrono::steady_clock;
    auto feed = CameraFeed::Open(folder / "page.jpg", {640, 480}).value();
    feed->SetTracker(tracker);
    const auto offered = Steady::now();
    feed->Newest();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_FALSE(tracker->IsPrepared()) << "the search has ended before the feed is closed";
    const auto closing = Steady::now();
    feed.reset();
    const double closed = Milliseconds(Steady::now() - closing);
    while (!tracker->IsPrepared())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const double searched = Milliseconds(Steady::now() - offered);
    RecordProperty("closing, ms", static_cast<int>(closed));
    RecordProperty("the search, ms", static_cast<int>(searched));
    EXPECT_LT(closed, searched / 4) << "ms; the search took " << searched << " ms";
}

} // namespace
} // namespace soma::test
