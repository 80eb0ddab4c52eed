/*
 * Checks the helpers for text, angles and window sizes against worked values. The conversions from
 * text report bad input through an empty result, not an exception.
 */
#include "framework/util/Util.h"

#include "FrameworkTest.h"
#include "framework/util/PString.h"

namespace soma::test {
namespace {

TEST(Util, TextFormsGoBothWaysAndBadTextFails) {
    EXPECT_EQ(Util::Vector3ToString({1, 2.5, -3}), "1.000,2.500,-3.000");
    // Brackets and spaces are accepted when reading, though the writer above produces neither.
    EXPECT_EQ(Util::StringToVector3("(1.0, 2.5, -3.0)"), Vec3(1, 2.5, -3));
    EXPECT_EQ(Util::ColorToHex(Util::HexToColor("12ab00FF").value()), "12AB00FF");
    // Each text is tried on both readers; "FF0000" fails as a colour because the last two digits
    // are missing.
    for (const char* bad : {"", "1,2", "1,x,3", "FF0000", "GG0000FF"}) {
        EXPECT_FALSE(Util::StringToVector3(bad)) << bad;
        EXPECT_FALSE(Util::HexToColor(bad)) << bad;
    }
    EXPECT_THAT(Util::CreateIDByTime(), testing::MatchesRegex("[0-9]{17}"));
    EXPECT_NE(Util::CreateIDByTime(), Util::CreateIDByTime());
    // Positions count characters, not bytes: the first one takes three bytes in UTF-8, and the
    // dash still lands behind it.
    EXPECT_EQ(PString("心脏").Insert(1, "-").Add("!").Replace("-", "·").Value, "心·脏!");
}

TEST(Util, AnglesLoseOneTurnBeforeTheyAreClamped) {
    // -400 + 360 = -40 and 370 - 360 = 10 lie in range; 200 is less than a turn, so it is only
    // clamped, to 90.
    for (const auto& [angle, clamped] : {std::pair{-400, -40}, {370, 10}, {200, 90}})
        EXPECT_EQ(Util::ClampAngle(angle, -90, 90), clamped);
}

TEST(Util, AWindowIsFourSizesBelowTheLargest) {
    const std::vector<Size> sizes = {{640, 480},  {800, 600},  {1024, 768},  {1280, 720},
                                     {1280, 800}, {1600, 900}, {1920, 1080}, {2560, 1440}};
    EXPECT_EQ(Util::ChooseResolution(sizes, true), Size(2560, 1440));
    // Of eight sizes the largest has index 7, and 7 - 4 = 3 is 1280 x 720. Shorter lists cannot go
    // back that far: three sizes give the second, a single one itself.
    EXPECT_EQ(Util::ChooseResolution(sizes, false), Size(1280, 720));
    EXPECT_EQ(Util::ChooseResolution(std::span(sizes).first(3), false), Size(800, 600));
    EXPECT_EQ(Util::ChooseResolution(std::span(sizes).first(1), false), Size(640, 480));
}

} // namespace
} // namespace soma::test
