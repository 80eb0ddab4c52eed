#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "support/EngineTest.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

/// The sample eye with `count` marks all round its sclera, each standing outwards, so that half of them face the eye.
std::string EyeWithMarks(const TempFolder& site, int count) {
    const std::string folder = site / "Eye";
    if (const auto copied = Files::Copy(Folders::Share() + "/samples/Eye", folder); !copied)
        throw std::runtime_error(copied.error());
    std::vector<std::string> marks;
    // A spiral spreads them evenly over the sphere.
    for (int i = 0; i < count; ++i) {
        const float height = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> * (3 - std::sqrt(5.f));
        const Vec3 out(std::sqrt(1 - height * height) * std::cos(angle), height,
                       std::sqrt(1 - height * height) * std::sin(angle));
        const Vec3 at = out * 0.68f;
        marks.push_back(
            fmt::format(R"({{"Id":"mark{}","Position":"{},{},{}","Forward":"{},{},{}","Style":"{}","Type":"MK"}})", i,
                        at.x, at.y, at.z, out.x, out.y, out.z, i % 3));
    }
    const std::string table =
        fmt::format(R"({{"InfoList":[{{"Id":"Sclera","Type":"","HotPointInfos":[{}]}}]}})", fmt::join(marks, ","));
    if (const auto written = Files::Write(folder + "/table_HotPointInfo.dat", table); !written)
        throw std::runtime_error(written.error());
    return folder;
}

/// The real milliseconds of a frame while a drag turns the model, in a process of its own that first takes `steps`.
double TurningFrame(const std::vector<std::string>& arguments, const std::string& steps) {
    const TempFolder home;
    constexpr int Frames = 30;
    std::vector<std::string> command{ProgramPath("soma-drive")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    command.insert(command.end(), {"--home", home.Path()});
    Process run(command, fmt::format("{} \n clock \n drag 520 360 840 360 {} \n clock \n", steps, Frames));
    const ProcessResult ended = run.Wait();
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
    const auto lines = strings::Split(strings::Trim(ended.out), '\n');
    if (lines.size() != 2)
        return ADD_FAILURE() << ended.out, 0;
    return (strings::Parse<double>(lines[1]).value_or(0) - strings::Parse<double>(lines[0]).value_or(0)) / Frames;
}

/// With "标识" on in the player.
double PlayerFrame(int marks) {
    const TempFolder site;
    return TurningFrame({"player", EyeWithMarks(site, marks)},
                        marks > 0 ? "settle \n click Toggle_标识 \n settle" : "settle");
}

/// On the editor's tab of marks.
double EditorFrame(int marks) {
    const TempFolder site;
    return TurningFrame({"editor"},
                        fmt::format("until Toggle_载入模型 \n answer {}/manifest.dat \n click Toggle_载入模型 "
                                    "\n settle \n click Toggle_标注编辑 \n settle",
                                    EyeWithMarks(site, marks)));
}

/// The player draws its pins, and the editor its markers, in one batch each, leaving out those that the model hides.
/// Before the editor's markers were batched, a thousand of them made its frame three times as long.
TEST(ManyMarks, AThousandTurnWithTheModelNearlyAsFastAsNone) {
    for (const auto& [build, frame] : {std::pair{"player", &PlayerFrame}, std::pair{"editor", &EditorFrame}}) {
        SCOPED_TRACE(build);
        // The quickest of a few runs, taken in turns, is what the marks cost and not what the machine was busy with.
        double bare = std::numeric_limits<double>::max(), marked = bare;
        for (int run = 0; run < 3; ++run) {
            bare = std::min(bare, frame(0));
            marked = std::min(marked, frame(1000));
        }
        ASSERT_GT(bare, 0);
        EXPECT_LT(marked, 2 * bare) << bare << " ms a frame without marks";
    }
}

} // namespace
} // namespace soma::test
