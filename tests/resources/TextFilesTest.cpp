#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/BundleManifest.h"
#include "engine/io/Locations.h"
#include "resources/tables/DataManager.h"
#include "resources/tables/ModelRealtaionInfo.h"
#include "support/ResourcesTest.h"
#include "support/ZipFile.h"

namespace soma::test {
namespace {

using testing::HasSubstr;
using TextFilesTest = ResourcesTest;

double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    return 0;
}

/// How far the peak of resident memory rose while `work` ran, in MiB. It runs in a child process, whose peak starts
/// afresh; `work` must not wait for other threads.
double PeakRiseMiB(const std::function<void()>& work) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = StatusMiB("VmHWM:");
        work();
        const double rise = StatusMiB("VmHWM:") - before;
        std::ignore = write(ends[1], &rise, sizeof rise);
        _exit(0);
    }
    close(ends[1]);
    double rise = -1;
    std::ignore = read(ends[0], &rise, sizeof rise);
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return rise;
}

/// What the player makes of a table: the text through the file service, then its rows.
std::size_t RowsOf(const std::string& path) {
    const auto text = SimpleContext::Get<IFileOperation>()->ReadFile(path);
    const auto table = text ? DataManager::Parse<ModelRealtaionInfoList>(*text) : Fail("unread");
    const auto* rows = table ? dynamic_cast<ModelRealtaionInfoList*>(table->get()) : nullptr;
    return rows ? rows->InfoList.size() : 0;
}

TEST_F(TextFilesTest, ATableIsReadWithinTwiceItsSize) {
    // Rows spaced out by blanks, as an editor that indents deeply writes them: 48 MB, of which 1 MB is rows.
    constexpr int Rows = 20'000;
    const std::string blanks(2400, ' ');
    std::string text = R"({"InfoList":[)";
    for (int i = 0; i < Rows; ++i)
        text += fmt::format(R"({}{}{{"Id":"part{}","ResumeId":"{}"}})", i == 0 ? "" : ",", blanks, i, i);
    const std::string path = folder.Write("table_ModelRealtaionInfo.dat", text + "]}");
    const double megabytes = static_cast<double>(text.size()) / (1 << 20);
    text = {};

    std::size_t rows = 0;
    const double rise = PeakRiseMiB([&] { rows = RowsOf(path); });
    EXPECT_LT(rise, 2 * megabytes) << "of a table of " << megabytes << " MiB";
    EXPECT_EQ(RowsOf(path), static_cast<std::size_t>(Rows));
}

TEST_F(TextFilesTest, ATableOrCatalogOverTheLimitIsRefusedBeforeItIsRead) {
    // A zip of a few hundred kilobytes that unpacks to 200 MB of blanks, and a plain file a byte over the limit.
    const std::string zip =
        WriteZip(folder / "model.zip", {{"table_ModelRealtaionInfo.dat", std::string(200 << 20, ' ')}});
    const auto tooLarge = [&](const std::string& name) {
        std::ofstream(folder / name).close();
        EXPECT_EQ(truncate((folder / name).c_str(), locations::MostRecordBytes + 1), 0);
        return folder / name;
    };
    const std::string plain = tooLarge("table.dat");

    for (const std::string& path : {zip + "!/table_ModelRealtaionInfo.dat", plain}) {
        log.Clear();
        const double rise = PeakRiseMiB([&] { RowsOf(path); });
        EXPECT_LT(rise, 16) << path;
        EXPECT_FALSE(SimpleContext::Get<IFileOperation>()->ReadFile(path));
        EXPECT_THAT(Complaints(), testing::ElementsAre(HasSubstr("MB, more than the 64.0 MB that it may have")))
            << path;
    }

    const std::string catalog = tooLarge(BundleManifest::FileName);
    EXPECT_THAT(BundleManifest::Load(catalog).error(), HasSubstr("more than the 64.0 MB"));
    EXPECT_THAT(Finish(BundleManifest::LoadAsync(catalog)).error(), HasSubstr("more than the 64.0 MB"));
}

} // namespace
} // namespace soma::test
