/*
 * Packs model folders into zip files and unpacks them again, with real files in a temporary folder
 * and, in places, the system's zip and unzip as a second opinion. Packing and extraction run in
 * the background: a test starts one, waits until no loading scope is open, and then asks the
 * AssetZipMgr for the outcome. ZipUtils does the extraction, yet its result is read from that same
 * manager. An extracted folder stays provisional until Settle says whether it loaded. The last
 * tests cover the archive helpers that work on bytes in memory.
 */
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "engine/io/Cipher.h"
#include "engine/io/Folders.h"
#include "support/EngineTest.h"
#include "support/Process.h"
#include "support/TempFolder.h"
#include "support/ZipFile.h"
#include "tools/packaging/AssetZipMgr.h"
#include "tools/packaging/ZipUtil.h"
#include "tools/packaging/ZipUtils.h"

namespace soma::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class ZipService : public EngineTest {
protected:
    ZipService() {
        Folders::SetHome(folder / "home");
        // The temporary folder doubles as the streaming assets, so a modelConfigItem.dat written
        // into it becomes the list of required entries.
        Folders::SetStreamingAssets(folder.Path());
        folder.Write("heart/Config.dat", "record");
    }

    // The result tells only whether the run began. Whether a package was written is known from
    // CompressMultiSuccess after Wait.
    Result<> StartPacking(const std::vector<ZipFileInfo>& children = {}) {
        zip.Init();
        zip.Clear();
        zip.GetZipList(folder / "heart", children);
        zip.SetZipPath(package);
        return zip.CompressMulti();
    }
    void Wait() {
        ASSERT_TRUE(RunUntil([] { return !LoadingScope::IsAnyOpen(); }));
    }
    // With `overWrite` the root folder in "out" is replaced as a whole; without it, existing files
    // stay and only new ones are added.
    void Extract(const std::string& path, bool overWrite = true) {
        ZipUtils::Decompression(path, folder / "out", overWrite);
        Wait();
    }
    std::vector<std::string> FilesIn(std::string_view name) const {
        std::vector<std::string> names;
        const auto entries = Files::List(folder / name, Files::Depth::All);
        for (const FolderEntry& entry : entries.value())
            if (!entry.isFolder)
                names.push_back(entry.name);
        return names;
    }

    // Declared before `package`, whose initializer uses it, and before `zip`, so that the folder
    // outlives the manager.
    TempFolder folder;
    const std::string package = folder / "heart_pc.zip";
    AssetZipMgr zip;
};

/// "heart/Config.dat" holding "sealed", stored under the password "secret" with the classic zip encryption.
constexpr char Sealed[] = "\x50\x4b\x03\x04\x0a\x00\x09\x00\x00\x00\x0c\x22\x9d\x5d\x70\xbe"
                          "\xa4\xfd\x12\x00\x00\x00\x06\x00\x00\x00\x10\x00\x00\x00\x68\x65"
                          "\x61\x72\x74\x2f\x43\x6f\x6e\x66\x69\x67\x2e\x64\x61\x74\x19\x18"
                          "\xab\xbe\x62\xe1\x34\x33\xc2\x8a\x56\x85\x16\x12\xbc\xac\x84\x86"
                          "\x50\x4b\x07\x08\x70\xbe\xa4\xfd\x12\x00\x00\x00\x06\x00\x00\x00"
                          "\x50\x4b\x01\x02\x1e\x03\x0a\x00\x09\x00\x00\x00\x0c\x22\x9d\x5d"
                          "\x70\xbe\xa4\xfd\x12\x00\x00\x00\x06\x00\x00\x00\x10\x00\x00\x00"
                          "\x00\x00\x00\x00\x01\x00\x00\x00\xa4\x81\x00\x00\x00\x00\x68\x65"
                          "\x61\x72\x74\x2f\x43\x6f\x6e\x66\x69\x67\x2e\x64\x61\x74\x50\x4b"
                          "\x05\x06\x00\x00\x00\x00\x01\x00\x01\x00\x3e\x00\x00\x00\x50\x00"
                          "\x00\x00\x00\x00";

TEST_F(ZipService, PacksAllButTheSubModelsThatAreNotListedAndReportsProgress) {
    // Random bytes do not compress, so this entry stays at about 1 MiB and takes long enough to
    // write to give many progress reports.
    const std::string noise(AsText(cipher::RandomBytes(1 << 20)));
    folder.Write("heart/model.v2/only/folders/心.bin", noise);
    // Only the "child" folder directly in the model holds sub-models that need listing. This one
    // lies deeper and is packed like any other folder.
    folder.Write("heart/sounds/child/empty", "");
    folder.Write("heart/child/瓣膜/model/a.dat", std::string(100'000, 'a'));
    folder.Write("heart/child/unlisted/b.dat", "b");
    std::vector<int> percents;
    ZipUtils::SaveProgress.Add(&zip, [&](const zips::Progress& progress) {
        if (progress.entry.ends_with("心.bin"))
            percents.push_back(progress.Percent());
    });

    const std::string valve = folder / "heart/child/瓣膜";
    ASSERT_TRUE(StartPacking({{valve, valve, "瓣膜"}}));
    EXPECT_FALSE(zip.CompressMulti()) << "a second run meanwhile";
    Wait();
    ASSERT_TRUE(zip.CompressMultiSuccess()) << zip.Failure();
    EXPECT_GT(percents.size(), 10);
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_THAT(percents, Contains(100));
    // The 100,000 equal letters must shrink to almost nothing, since all that is added to the
    // noise has to fit into 10,000 bytes.
    EXPECT_LT(Files::SizeOf(package).value(), noise.size() + 10'000);

    Extract(package);
    EXPECT_EQ(zip.LoadZipTempPath(), folder / "out/heart");
    EXPECT_THAT(FilesIn("out"), UnorderedElementsAre("heart/Config.dat", "heart/model.v2/only/folders/心.bin",
                                                     "heart/sounds/child/empty", "heart/child/瓣膜/model/a.dat"));
    EXPECT_TRUE(folder.Read("out/heart/model.v2/only/folders/心.bin") == noise);
}

TEST_F(ZipService, RequiredEntriesAreWholePathsInAnyCaseAndCheckedForEachPackage) {
    // The list mixes line ends, a blank line, outer spaces and letter case. All of this must be
    // ignored when it is matched with the files.
    folder.Write("modelConfigItem.dat", "model/Preview.png\r\n\n CONFIG.dat \n");
    folder.Write("heart/Model/preview.PNG", "picture");
    ASSERT_TRUE(StartPacking());
    Wait();

    // "ARConfig.dat" ends in the required name, so a comparison of endings alone would accept it.
    ASSERT_TRUE(Files::Rename(folder / "heart/Config.dat", folder / "heart/ARConfig.dat"));
    // Nothing is listed anew here: the check has to run on this call and not rest on the success
    // before it.
    EXPECT_FALSE(zip.CompressMulti());
    EXPECT_FALSE(zip.CompressMultiSuccess());
    EXPECT_TRUE(log.Contains("不存在文件名 ：config.dat-文件\n"));
}

TEST_F(ZipService, AFailedRunKeepsTheOldPackage) {
    folder.Write("heart_pc.zip", "old");
    folder.Write("heart/vanishes.dat", "x");
    zip.GetZipList(folder / "heart", {});
    zip.SetZipPath(package);
    // The file goes after it was listed, so the run still begins and fails only in the background.
    ASSERT_TRUE(Files::Remove(folder / "heart/vanishes.dat"));
    ASSERT_TRUE(zip.CompressMulti());
    Wait();
    EXPECT_FALSE(zip.CompressMultiSuccess());
    EXPECT_THAT(zip.Failure(), HasSubstr("vanishes.dat"));

    folder.Write("heart/shrinks.dat", "long at first");
    // The progress callback shortens the file from 13 bytes to 5 while the package is being
    // written, so its size changes under the writer.
    const auto written = zips::Write(package, {{"heart", folder / "heart"}},
                                     [&](const zips::Progress&) { folder.Write("heart/shrinks.dat", "short"); });
    EXPECT_THAT(written.error(), HasSubstr("shrinks.dat"));
    EXPECT_EQ(folder.Read("heart_pc.zip"), "old");
    // The unfinished package must be gone too, not only kept from replacing the old one.
    EXPECT_THAT(FilesIn(""), testing::Not(Contains(HasSubstr(".tmp"))));
}

TEST_F(ZipService, PackagesHoldNoTemporaryFilesAndUnzipAsTheOwnerAloneWrites) {
    folder.Write("heart/model/a.bundle", "a");
    // One that a save has in hand, and debris of a package from before.
    std::ofstream(folder / fmt::format("heart/.soma-{}-1.tmp", getpid())) << "half";
    std::ofstream(folder / "heart/model/.soma-1-2.tmp.Ab12Cd") << "half";
    ASSERT_TRUE(StartPacking());
    Wait();
    ASSERT_TRUE(zip.CompressMultiSuccess()) << zip.Failure();

    // A fixed umask keeps the modes compared below from depending on whoever runs the test. The
    // shell gets the package as $0 and the target as $1.
    ASSERT_EQ(
        Process({"sh", "-c", R"(umask 022 && unzip -q "$0" -d "$1")", package, folder / "unzipped"}).Wait().exitCode,
        0);
    EXPECT_THAT(FilesIn("unzipped"), UnorderedElementsAre("heart/Config.dat", "heart/model/a.bundle"));
    namespace fs = std::filesystem;
    for (const auto& [name, mode] : {std::pair{"heart", 0755}, {"heart/model", 0755}, {"heart/model/a.bundle", 0644}})
        EXPECT_EQ(static_cast<int>(fs::status(folder / fmt::format("unzipped/{}", name)).permissions()), mode) << name;

    // The part of the package's name before "_" names the model folder, here "heart". The
    // temporary entry is skipped, and the rest is still unpacked.
    Extract(WriteZip(folder / "heart_old.zip", {{"heart/Config.dat", "old"}, {"heart/.soma-24947-83.tmp", "half"}}));
    EXPECT_THAT(FilesIn("out"), ElementsAre("heart/Config.dat"));
}

/// A link in a model folder may lead to a secret, or climb out without end. Packing takes nothing through one that
/// leads out of the folder, nor enters one that leads to a folder around it, and then writes nothing; a link to a file
/// in the folder is packed as that file.
TEST_F(ZipService, PackingTakesNothingThroughALinkOutOfTheFolder) {
    folder.Write("secret", "the user's own");
    folder.Write("heart/model/a.bundle", "a");
    // A link's target counts from the folder of the link, so this one leads to
    // heart/model/a.bundle.
    ASSERT_EQ(symlink("model/a.bundle", (folder / "heart/same.bundle").c_str()), 0);
    ASSERT_TRUE(StartPacking());
    Wait();
    ASSERT_TRUE(zip.CompressMultiSuccess()) << zip.Failure();
    ASSERT_EQ(Process({"unzip", "-q", package, "-d", folder / "unzipped"}).Wait().exitCode, 0);
    EXPECT_EQ(folder.Read("unzipped/heart/same.bundle"), "a");

    folder.Write("heart_pc.zip", "old");
    // Two links lead to the file outside and two to a folder around them. "heart/model/again"
    // leads to "heart" itself: it never leaves the model, but following it would never end.
    for (const auto& [link, to] : {std::pair{"heart/id_rsa", "../secret"},
                                   {"heart/up", ".."},
                                   {"heart/model/secret", "../../secret"},
                                   {"heart/model/again", ".."}}) {
        ASSERT_EQ(symlink(to, (folder / link).c_str()), 0);
        ASSERT_TRUE(StartPacking());
        Wait();
        EXPECT_FALSE(zip.CompressMultiSuccess()) << link;
        EXPECT_THAT(zip.Failure(), HasSubstr(folder / link));
        EXPECT_TRUE(folder.Read("heart_pc.zip") == "old") << link;
        // Each round needs its link to be the only bad one, or the failure could name an earlier
        // link.
        ASSERT_TRUE(Files::Remove(folder / link));
    }
}

TEST_F(ZipService, ExtractionReplacesTheRootOrLeavesWhatExists) {
    folder.Write("out/heart/Config.dat", "old");
    folder.Write("out/heart/stale.dat", "old");
    folder.Write("out/other/kept.dat", "old");
    WriteZip(package, {{"heart/Config.dat", "new"}, {"heart/added.dat", "new"}});
    Extract(package, false);
    EXPECT_EQ(folder.Read("out/heart/Config.dat"), "old");
    EXPECT_EQ(folder.Read("out/heart/added.dat"), "new");

    // Replacing drops stale.dat along with the old root, while "other", which the package does not
    // name, stays.
    Extract(package);
    EXPECT_EQ(folder.Read("out/heart/Config.dat"), "new");
    // Until this call the old folder can still be brought back, so the files are listed only after
    // it.
    zip.Settle(zip.LoadZipTempPath(), true);
    EXPECT_THAT(FilesIn("out"), ElementsAre("heart/Config.dat", "heart/added.dat", "other/kept.dat"));
}

TEST_F(ZipService, ABadPackageChangesNothing) {
    folder.Write("out/heart/Config.dat", "old");
    // Every such archive starts with a good entry that would overwrite the old record, so an
    // extraction that stops halfway would show.
    const auto with = [&](std::string_view name, const std::string& entry) {
        return WriteZip(folder / name, {{"heart/Config.dat", "new"}, {entry, "evil"}});
    };
    // A sound archive, whose bytes are cut short and altered for two of the cases below.
    with("heart_sound.zip", "heart/a");
    std::string bytes = folder.Read("heart_sound.zip");
    const std::string linked = folder / "heart_link.zip";
    // The -y option stores the link itself. Without it, zip would follow the link and pack what it
    // leads to.
    ASSERT_EQ(Process({"sh", "-c", R"(cd "$0" && ln -s .. heart/link && zip -qry "$1" heart)", folder.Path(), linked})
                  .Wait()
                  .exitCode,
              0);

    // Two entries of one name, made by renaming the second in place.
    std::string twice =
        folder.Read(WriteZip(folder / "heart_twice.zip", {{"heart/Config.dat", "new"}, {"heart/Config.dAT", "evil"}}));
    // A map cannot hold one name twice. Both spellings have ten letters, so the offsets stored in
    // the archive still fit.
    twice = strings::Replace(twice, "Config.dAT", "Config.dat");
    const std::string leadsOut = "压缩包中有文件名指向文件夹之外";
    // Each package pairs with the exact reason shown for it. The 3 MiB of zeros deflate to a few
    // kilobytes, far beyond a ratio of 100. The cases are built in order, so "heart_cut.zip" takes
    // its half before the last case alters `bytes`; that one swaps four letters for four others,
    // which leaves only the checksum to tell.
    const std::pair<std::string, std::string> bads[] = {
        {with("heart_eye.zip", "Eye/Config.dat"), "压缩包中有模型文件夹之外的文件"},
        {with("heart_other.zip", "other/planted.txt"), "压缩包中有模型文件夹之外的文件"},
        {with("heart_hidden.zip", ".hidden"), "压缩包中有模型文件夹之外的文件"},
        {folder.Write("heart_twice.zip", twice), "压缩包中有重名的文件"},
        {folder.Write("heart_sealed.zip", std::string(Sealed, sizeof Sealed - 1)), "压缩包有密码：不读取加密的压缩包"},
        {with("heart_long.zip", "heart/" + std::string(300, 'a')), "压缩包中有文件名太长"},
        {WriteZip(folder / "heart_bomb.zip",
                  {{"heart/Config.dat", "new"}, {"heart/zeros", std::string(3 << 20, '\0')}}),
         "压缩包解压后过大：总共不得超过 16 GB，大于 1 MB 的文件不得超过压缩后的 100 倍"},
        {with("heart_up.zip", "heart/../../../../evil"), leadsOut},
        {with("heart_back.zip", "..\\..\\..\\evil"), leadsOut},
        {with("heart_absolute.zip", folder / "evil"), leadsOut},
        {with("lung.zip", "heart/a"), "压缩包中没有文件夹“lung”"},
        {with("_.zip", "heart/a"), "从压缩包的名字“_.zip”得不出模型文件夹"},
        {linked, "压缩包中有链接文件"},
        {folder.Write("heart_cut.zip", bytes.substr(0, bytes.size() / 2)), "压缩包不完整或已损坏"},
        {folder.Write("heart_damaged.zip", bytes.replace(bytes.find("evil"), 4, "good")), "压缩包中有文件的校验和不符"},
    };
    for (const auto& [bad, reason] : bads) {
        SCOPED_TRACE(bad);
        // The count of errors below is for this package alone.
        log.Clear();
        // Overwriting is on, so the old folder survives only if the package is refused before
        // anything is replaced.
        Extract(bad);
        EXPECT_EQ(zip.Failure(), reason);
        ASSERT_EQ(log.Lines(LogKind::Error).size(), 1);
        EXPECT_THAT(log.Lines(LogKind::Error)[0], testing::Not(HasSubstr(reason))) << "the log keeps the detail";
        // An empty path means that there is no folder to load.
        EXPECT_EQ(zip.LoadZipTempPath(), "");
        EXPECT_THAT(FilesIn("out"), ElementsAre("heart/Config.dat"));
        EXPECT_EQ(folder.Read("out/heart/Config.dat"), "old");
        EXPECT_FALSE(Files::IsFile(folder / "evil"));
    }
}

TEST_F(ZipService, AReplacedFolderComesBackUnlessItsSuccessorLoads) {
    folder.Write("out/heart/Config.dat", "old");
    WriteZip(package, {{"heart/Config.dat", "new"}});
    // The failed load comes first: it restores "old", so the second round starts from the same
    // files.
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        Extract(package);
        ASSERT_EQ(zip.LoadZipTempPath(), folder / "out/heart");
        EXPECT_EQ(folder.Read("out/heart/Config.dat"), "new");
        zip.Settle(zip.LoadZipTempPath(), loaded);
        EXPECT_EQ(folder.Read("out/heart/Config.dat"), loaded ? "new" : "old");
        EXPECT_THAT(FilesIn("out"), ElementsAre("heart/Config.dat")) << "nothing is left aside";
    }
    // A folder that was not there before is not there after a failure.
    Extract(WriteZip(folder / "lung.zip", {{"lung/Config.dat", "new"}}));
    // There is no older folder to bring back here, so settling as failed has to remove the new
    // one.
    zip.Settle(folder / "out/lung", false);
    EXPECT_FALSE(Files::Exists(folder / "out/lung"));
}

TEST_F(ZipService, ArchivesInMemory) {
    const Bytes archive = ZipUtils::ZipCompress(AsBytes("content"), "out/out/心.txt");
    EXPECT_EQ(AsText(ZipUtils::ZipDecompress(archive)), "content");
    EXPECT_TRUE(ZipUtils::ZipDecompress(AsBytes("no archive")).empty());

    std::vector<double> reported;
    // These settings are static, so they belong to the class and not to one call. The callback
    // refers to `reported`, which must live as long as it may be called.
    ZipUtil::isRootPath = true;
    ZipUtil::UpNumObj = [&](double done, double) { reported.push_back(done); };
    Finish(ZipUtil::UnZip(archive, folder / "out"));
    EXPECT_EQ(folder.Read("out/out/心.txt"), "content");
    EXPECT_THAT(reported, ElementsAre(1, 1));

    // From "out" this name leads to "evil" right beside it, which is where the next line looks.
    Finish(ZipUtil::UnZip(ZipUtils::ZipCompress(AsBytes("evil"), "../evil"), folder / "out"));
    EXPECT_FALSE(Files::IsFile(folder / "evil"));
    // The number picks one occurrence, here the second, and is not a count of replacements.
    EXPECT_EQ(ZipUtil::Replace("a.a.a", "a", "b", 2), "a.b.a");
}

TEST_F(ZipService, UnzipsWhatAPasswordSeals) {
    // The array holds null bytes, so its length is given outright, less the null that ends the
    // literal.
    const ByteView sealed = AsBytes(std::string_view(Sealed, sizeof Sealed - 1));
    const Bytes archive(sealed.begin(), sealed.end());
    // Given the password, this helper opens the same archive that ZipUtils refuses for being
    // encrypted.
    Finish(ZipUtil::UnZip(archive, folder / "out", "secret"));
    EXPECT_EQ(folder.Read("out/heart/Config.dat"), "sealed");

    // A missing password and a wrong one must end alike: one error in the log, and no file that
    // holds undeciphered bytes.
    for (const char* wrong : {"", "wrong"}) {
        SCOPED_TRACE(wrong);
        log.Clear();
        Finish(ZipUtil::UnZip(archive, folder / "wrong", wrong));
        EXPECT_EQ(log.Lines(LogKind::Error).size(), 1);
        EXPECT_FALSE(Files::IsFile(folder / "wrong/heart/Config.dat"));
    }
}

} // namespace
} // namespace soma::test
