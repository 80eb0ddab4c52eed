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

} // namespace
} // namespace soma::test
