#include "engine/assets/BundleManifest.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Picture.h"
#include "support/EngineTest.h"
#include "support/Films.h"
#include "support/HttpServer.h"
#include "support/Process.h"
#include "support/Sanitized.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

/// What a run of the player may hold beyond the same run over ordinary files.
constexpr long MostMebibytesMore = 700;

/// The sample library, copied so that its files can be changed, and served on the loopback interface.
class PeakMemory : public EngineTest {
protected:
    PeakMemory() {
        if (const auto copied = Files::Copy(paths::Join(Folders::Share(), "samples"), library.Path()); !copied)
            throw std::runtime_error(copied.error());
    }

    /// The most memory that the player held by the end of `steps`, in MiB, as the process itself counts it. A run that
    /// would take far more is held to a few GiB of data, so that it fails before it troubles the machine.
    long Peak(const std::string& model, std::string_view steps = "settle\n") {
        const std::string limit = IsSanitized ? "unlimited" : std::to_string(4 << 20);
        Process run({"sh", "-c", R"(ulimit -d "$0" && exec "$@")", limit, ProgramPath("soma-drive"), "player", model,
                     "--home", home.Path()},
                    std::string(steps) + "peak\n");
        ended = run.Wait();
        EXPECT_EQ(ended.exitCode, 0) << ended.err;
        const auto lines = strings::Split(strings::Trim(ended.out), '\n');
        const long peak = strings::Parse<long>(lines.back()).value_or(-1);
        RecordProperty(paths::FileName(model) + std::to_string(++mRuns), static_cast<int>(peak));
        return peak;
    }

    TempFolder library, home;
    ProcessResult ended;

private:
    int mRuns = 0;
};

TEST_F(PeakMemory, TablesThatNeverEndAndHugePreviewsTakeLittleMore) {
    HttpServer server(library.Path());
    const long usual = Peak(server.Address("Eye"));
    ASSERT_GT(usual, 0);

    server.SetFaultWhere(HttpServer::Fault::Endless, "/table_");
    const long endless = Peak(server.Address("Eye"));
    EXPECT_GT(endless, 0);
    EXPECT_LT(endless, usual + MostMebibytesMore) << "six tables that never end";

    // Every icon of the link strip shows a preview of 16384 x 8192 pixels.
    server.SetFault(HttpServer::Fault::None);
    const std::string huge = library.Write("huge.png", "");
    ASSERT_TRUE(Files::Write(huge, Picture({16384, 8192}, PixelFormat::RGB24, colors::Black).EncodePng().value()));
    int previews = 0;
    for (const FolderEntry& entry : Files::List(library.Path(), Files::Depth::All).value())
        if (entry.name.ends_with("model/small_preview.png") && ++previews)
            ASSERT_TRUE(Files::Copy(huge, entry.path));
    ASSERT_GE(previews, 6);
    const long previewed = Peak(library / "Eye");
    EXPECT_GT(previewed, 0);
    EXPECT_LT(previewed, usual + MostMebibytesMore) << previews << " huge previews";
}

TEST_F(PeakMemory, ABundleFromAServerIsReadNoFurtherThanItsCatalogSays) {
    constexpr std::string_view OpenTheLinkedModel = "settle \n click Toggle_link Pupil \n settle \n";
    HttpServer server(library.Path());
    const long usual = Peak(server.Address("Eye"), OpenTheLinkedModel);
    ASSERT_GT(usual, 0);

    const BundleInfo bundle = BundleManifest::Load(library / "Pupil/manifest.dat").value().bundleInfos.at(0);
    server.SetFault(HttpServer::Fault::Endless, bundle.filename);
    const long endless = Peak(server.Address("Eye"), OpenTheLinkedModel);
    EXPECT_GT(endless, 0);
    EXPECT_LT(endless, usual + MostMebibytesMore);
    EXPECT_THAT(ended.err, testing::HasSubstr(fmt::format("it is larger than {} bytes", bundle.fileSize)));
}

TEST_F(PeakMemory, ASoundAtARateThatNoSoundCardPlaysIsRefusedBeforeItIsDecoded) {
    constexpr std::string_view PlayTheHotspotsSound =
        "settle \n click Toggle_热点 \n settle \n click hot_Pupil \n settle \n click Cell 0 \n settle \n"
        "click Cell 3 \n settle \n";
    const long usual = Peak(library / "Eye", PlayTheHotspotsSound);
    ASSERT_GT(usual, 0);

    library.Write("Eye/media/eye.wav", Wave(1, 1, std::vector<std::int16_t>(1600, 1000)));
    const long slow = Peak(library / "Eye", PlayTheHotspotsSound);
    EXPECT_GT(slow, 0);
    EXPECT_LT(slow, usual + MostMebibytesMore);
    EXPECT_THAT(ended.err, testing::HasSubstr("sample rate of 1 Hz"));
}

} // namespace
} // namespace soma::test
