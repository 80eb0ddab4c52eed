/*
 * Plays two guided flows in one session, with a click on Skip during the first, and follows them
 * through the Steps text and the log.
 */
#include "support/Journey.h"

namespace soma::test {
namespace {

using testing::HasSubstr;

TEST_F(Journey, BothGuidedToursRunToTheirEndAndReset) {
    Start({"dev", "flow", "--size", "800x450", "--log"});
    // Stops after 100 rounds of 3 frames and returns the text as it then stands, so a line that
    // never comes fails the caller's check, which prints the steps reached.
    const auto stepsRunTo = [&](std::string_view line) {
        for (int tenth = 0; tenth < 100 && !TextOf("Steps").contains(line); ++tenth)
            Run("frames 3");
        return TextOf("Steps");
    };
    Run("settle");
    EXPECT_THAT(TextOf("Steps"), HasSubstr("等待开始[执行中....]\n准备\n"));

    Run("click Start");
    EXPECT_THAT(stepsRunTo("停留[执行中"), HasSubstr("指向视网膜[完毕]"));
    EXPECT_TRUE(IsVisible("TestWorldUI"));
    Shot("flow-tour");
    Run("click Skip");
    EXPECT_THAT(stepsRunTo("放回光环[完毕]"), HasSubstr("放回光环[完毕]"));
    EXPECT_TRUE(HasLogged("角膜是眼球最前面的透明部分"));

    Run("click StartBuilt");
    EXPECT_THAT(stepsRunTo("通知[完毕]"), HasSubstr("通知[完毕]"));
    EXPECT_TRUE(HasLogged("眼球转了一圈"));
    Run("click Reset");
    EXPECT_THAT(TextOf("Steps"), testing::EndsWith("回到前面\n通知"));
}

} // namespace
} // namespace soma::test
