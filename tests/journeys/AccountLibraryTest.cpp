#include "support/AccountLibrary.h"
#include "engine/core/Strings.h"
#include "support/EngineTest.h"
#include "support/Process.h"
#include "support/Sanitized.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

struct Peaks {
    /// In MiB, once the first rows stand still, and after a scroll to the end of the list.
    long shown = 0, scrolled = 0;
};

class AccountLibrary : public EngineTest {
protected:
    /// Signs in to an account of `count` models in the offline build, in a process of its own.
    Peaks SignIn(int count) {
        const TempFolder library, home;
        WriteAccountLibrary(library.Path(), "account", count, SamplePreview());
        const std::string steps = fmt::format("until InputField \n click InputField \n type account \n click Button \n"
                                              "until Button_item m0 \n settle \n peak \n move 640 400 \n wheel -{} \n"
                                              "settle \n peak \n",
                                              count);
        Process run({ProgramPath("soma-drive"), "offline", "--library", library.Path(), "--home", home.Path()}, steps);
        const ProcessResult ended = run.Wait();
        EXPECT_EQ(ended.exitCode, 0) << ended.err;
        const auto lines = strings::Split(strings::Trim(ended.out), '\n');
        EXPECT_EQ(lines.size(), 2u) << ended.out;
        const auto peak = [&](std::size_t line) {
            return line < lines.size() ? strings::Parse<long>(lines[line]).value_or(-1) : -1;
        };
        return {peak(0), peak(1)};
    }
};

TEST_F(AccountLibrary, EightTimesTheModelsTakeLittleMoreMemory) {
    const Peaks few = SignIn(20);
    const Peaks many = SignIn(160);
    ASSERT_GT(few.shown, 0);
    if (IsSanitized)
        return;
    // Each preview whole would take more than a MiB.
    EXPECT_LT(many.shown, few.shown + 40) << "with the first rows shown";
    EXPECT_LT(many.scrolled, few.scrolled + 40) << "after a scroll to the end";
}

TEST_F(AccountLibrary, PreviewsFollowTheSizeOfTheWindow) {
    const TempFolder library, home;
    WriteAccountLibrary(library.Path(), "account", 60, SamplePreview());
    // One preview, and all that the list holds, at a small window, a large one and the small one again: the three are
    // of one shape, so the same rows are near the view.
    const std::string measure = "pixels Button_item m0 \n pixels Scroll View \n";
    const std::string steps =
        "resize 1280 720 \n until InputField \n click InputField \n type account \n click Button \n"
        "until Button_item m0 \n settle \n" +
        measure + "resize 3840 2160 \n pixels Button_item m0 \n settle \n" + measure + "resize 1280 720 \n settle \n" +
        measure;
    Process run({ProgramPath("soma-drive"), "offline", "--library", library.Path(), "--home", home.Path()}, steps);
    const ProcessResult ended = run.Wait();
    ASSERT_EQ(ended.exitCode, 0) << ended.err;
    const auto lines = strings::Split(strings::Trim(ended.out), '\n');
    ASSERT_EQ(lines.size(), 7u) << ended.out;
    std::vector<long> pixels;
    for (const auto& line : lines)
        pixels.push_back(strings::Parse<long>(line).value_or(-1));
    const long small = pixels[0], smallHeld = pixels[1], growing = pixels[2], large = pixels[3], largeHeld = pixels[4],
               again = pixels[5], againHeld = pixels[6];
    ASSERT_GT(small, 0);
    EXPECT_EQ(growing, small) << "the preview keeps its picture until the larger one is ready";
    // Three times as wide and high, though no larger than the preview itself, 800 x 522.
    EXPECT_GT(large, 6 * small) << "the preview after the window grows";
    EXPECT_LE(large, 800 * 522);
    EXPECT_GT(largeHeld, 6 * smallHeld) << "the previews held after the window grows";
    EXPECT_LT(again, small * 3 / 2) << "the preview after the window shrinks again";
    EXPECT_LT(againHeld, smallHeld * 3 / 2) << "the previews held after the window shrinks again";
}

} // namespace
} // namespace soma::test
