#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Paths.h"
#include "engine/tracking/PageFilm.h"
#include "support/Films.h"
#include "support/Journey.h"
#include "support/ModelFolders.h"
#include "support/ZipFile.h"

namespace soma::test {
namespace {

/// Work that other threads do, started by the steps and cut short by a quit at once. In the steps "{}" is a folder
/// that holds the model "heart" for each platform ("StandaloneWindows64/heart"), the package "heart.zip" and the film
/// "page.mp4" of a page.
struct Cut {
    std::string_view name;
    std::vector<std::string> arguments;
    std::string_view steps;
    /// Under a stepped clock, films are read and pages learned on the main thread.
    bool realClock = false;
    /// Whether the work holds a load open; a video or camera thread does not.
    bool loads = true;
};

const Cut Cuts[] = {
    {.name = "Packing",
     .arguments = {"asset-tool"},
     .steps = "settle \n click Button_打开 \n settle \n answer {}/StandaloneWindows64/heart/manifest.dat \n click "
              "Button_loadInfo \n settle \n click Toggle_发布资源 \n settle \n answer {}/iOS/heart/manifest.dat \n "
              "click Button_select_ios "
              "\n settle \n click Button_save"},
    {.name = "Unpacking",
     .arguments = {"asset-tool"},
     .steps = "settle \n click Button_打开 \n settle \n answer {}/heart.zip \n click Button_loadZip \n settle \n "
              "click Button_load"},
    {.name = "Video",
     .arguments = {"dev", "media"},
     .steps = "until MediaMenu \n click VideoList \n settle \n click Button_Preview \n frames 2",
     .loads = false},
    {.name = "Loading", .arguments = {"player"}, .steps = ""},
    {.name = "Downloading", .arguments = {"dev", "downloads"}, .steps = "frames 2"},
    {.name = "Tracking",
     .arguments = {"host", "--camera", "{}/page.mp4"},
     .steps = "host {\"call\":\"ShowAR\"} \n until WaitPage",
     .realClock = true,
     .loads = false},
};

class QuitJourney : public Journey, public testing::WithParamInterface<Cut> {
protected:
    QuitJourney() {
        for (const char* platform : {"StandaloneWindows64", "iOS", "Android"})
            WriteModel(work / fmt::format("{}/heart", platform));
        ZipFolder(work / "heart.zip", work / "StandaloneWindows64/heart", "heart/");
        const PageFilm film(Picture::Load(Folders::Share() + "/samples/pages/Eye.jpg").value(),
                            Lens::Usual({640, 480}));
        Saved({{640, 480}, 30, 30, [&](int) { return film.Shoot({}); }}, work / "page.mp4");
    }

    std::string Filled(std::string_view text) const { return strings::Replace(text, "{}", work.Path()); }

    TempFolder work;
};

TEST_P(QuitJourney, EndsCleanlyWhileWorkGoesOn) {
    const Cut& cut = GetParam();
    std::vector<std::string> arguments;
    for (const std::string& argument : cut.arguments)
        arguments.push_back(Filled(argument));
    Start(arguments);
    if (cut.realClock)
        Clock::SetFixedStep({});
    const int exceptionsBefore = Log::CaughtExceptionCount();
    Run(Filled(cut.steps));
    if (cut.loads)
        EXPECT_TRUE(LoadingScope::IsAnyOpen()) << "the work has ended before the quit";
    Stop();
    EXPECT_EQ(Log::CaughtExceptionCount(), exceptionsBefore);
    // Whatever was cut short left no half-written file behind.
    for (const FolderEntry& entry : Files::List(work.Path(), Files::Depth::All).value())
        EXPECT_FALSE(paths::FileName(entry.name).starts_with('.')) << entry.name;
}

INSTANTIATE_TEST_SUITE_P(Every, QuitJourney, testing::ValuesIn(Cuts),
                         [](const testing::TestParamInfo<Cut>& info) { return std::string(info.param.name); });

} // namespace
} // namespace soma::test
