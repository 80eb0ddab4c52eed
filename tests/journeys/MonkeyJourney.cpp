#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "shell/StartUp.h"
#include "support/HttpServer.h"
#include "support/Journey.h"
#include "support/ModelFolders.h"

namespace soma::test {
namespace {

using Arguments = std::vector<std::string>;

/// What some entries need, by the last word that starts them.
struct Special {
    std::string_view entry;
    /// Steps that lead past an empty screen; "{}" is a small model's folder.
    std::string_view opening;
    /// An error line that a click there rightly brings.
    std::string_view error;
};

constexpr Special Specials[] = {
    // The packaging window refuses a model that is not in a build's folder, as the small one is not.
    {"editor", "answer {}/manifest.dat \n click Toggle_载入模型 \n frames 3 \n settle", "不是标准文件下的模型"},
    {"overlays", "", "这是一条错误"},
    // Saving or placing before a model is loaded is refused aloud.
    {"ar-config", "", "请先载入模型"},
};

std::vector<Arguments> EveryEntry() {
    std::vector<Arguments> entries;
    for (const Build& build : Build::All())
        if (build.name != Build::Developer)
            entries.push_back({std::string(build.name)});
    for (const std::string& scene : DeveloperSceneNames())
        entries.push_back({std::string(Build::Developer), scene});
    return entries;
}

std::string CaseName(const testing::TestParamInfo<Arguments>& info) {
    return strings::Replace(fmt::format("{}", fmt::join(info.param, "_")), "-", "_");
}

class MonkeyJourney : public Journey, public testing::WithParamInterface<Arguments> {};

TEST_P(MonkeyJourney, Survives) {
    const TempFolder site;
    const HttpServer server(site.Path());
    Arguments arguments = GetParam();
    arguments.insert(arguments.end(), {"--size", "640x360", "--server", server.Address()});
    Start(arguments);
    ASSERT_TRUE(Driver().RunUntil([] { return !LoadingScope::IsAnyOpen(); }));
    Run("frames 20");
    if (const auto special = std::ranges::find(Specials, GetParam().back(), &Special::entry);
        special != std::end(Specials)) {
        if (!special->error.empty())
            AllowError(std::string(special->error));
        Run(strings::Replace(special->opening, "{}", WriteModel(home / "models/small")));
    }
    Run("monkey 1 60");
}

INSTANTIATE_TEST_SUITE_P(Every, MonkeyJourney, testing::ValuesIn(EveryEntry()), CaseName);

} // namespace
} // namespace soma::test
