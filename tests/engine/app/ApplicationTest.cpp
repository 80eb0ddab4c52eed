#include "engine/app/Screen.h"
#include "support/EngineTest.h"

namespace soma::test {
namespace {

struct ScreenTest : EngineTest, testing::WithParamInterface<Display> {
    ScreenTest() : EngineTest(GetParam(), {320, 200}) {}
};

TEST_P(ScreenTest, FollowsAResizeAndAsksForOneRepaint) {
    EXPECT_EQ(Screen::CanDraw(), GetParam() == Display::Offscreen);
    EXPECT_EQ(Screen::Extent(), Size(320, 200));
    Frames();
    EXPECT_TRUE(Screen::NeedsRepaint());
    Frames();
    EXPECT_FALSE(Screen::NeedsRepaint());

    std::vector<Size> announced;
    Screen::OnResized().Add([&] { announced.push_back(Screen::Extent()); });
    Application::Resize({400, 640});
    Frames();
    EXPECT_TRUE(Screen::NeedsRepaint());
    Frames();
    EXPECT_THAT(announced, testing::ElementsAre(Size(400, 640)));
}

INSTANTIATE_TEST_SUITE_P(Displays, ScreenTest, testing::Values(Display::None, Display::Offscreen));

} // namespace
} // namespace soma::test
