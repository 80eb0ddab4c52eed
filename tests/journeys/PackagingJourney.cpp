/*
 * Publishes, extracts and scrambles real files through the windows of the asset tools, then checks
 * what lies on disk as well as what the screen says. The tests build small models below one
 * temporary folder, open them with the fixture's helpers and read entries back out of the finished
 * packages. Dialogs are answered by a step queued ahead of the click that opens them, and an
 * expected error is announced before the step that logs it. The last test leaves packages aside
 * and checks the scrambler's copies byte by byte.
 */
#include <map>

#include "anatomy/manager/ShownModel.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/io/Cipher.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/io/Zip.h"
#include "engine/scene/World.h"
#include "framework/services/SimpleContext.h"
#include "support/Journey.h"
#include "support/ModelFolders.h"
#include "support/ZipFile.h"
#include "tools/editor/ModelToolEditorMgr.h"

namespace soma::test {
namespace {

using testing::HasSubstr;

class Packaging : public Journey {
protected:
    // Without a model the tool is left as it starts, for tests that bring their model in a
    // package.
    void Open(const std::string& model = {}) {
        Start({"asset-tool"});
        Run("settle");
        if (model.empty())
            return;
        Run("click Button_打开 \n settle");
        Pick("Button_loadInfo", model + "/manifest.dat");
    }
    // The answer has to come before the click, because the click is what asks for a file.
    void Pick(std::string_view button, const std::string& file) {
        Run(fmt::format("answer {} \n click {} \n settle", file, button));
    }
    // Waits until the tool is at rest but does not check that the extraction worked: a caller
    // finds a refusal or a question in "WarnnigText" and has to close it before the next package.
    void Extract(const std::string& package) {
        Run("click Button_打开 \n settle");
        Pick("Button_loadZip", package);
        Shot("packaging-extract");
        Run("click Button_load \n settle");
    }
    void ClickInRow(const std::string& folder, std::string_view control) {
        // A row is named with a path, which no step can spell.
        SceneObject* row = nullptr;
        // The full path below the temporary folder is compared, so "heart" and
        // "heart2/child/heart" cannot be confused. The toggle is only the way to its row, which is
        // its parent.
        for (Toggle* toggle : World::FindComponents<Toggle>())
            if (toggle->Owner().Path().ends_with(work / folder + "/Row/Toggle"))
                row = toggle->Owner().Parent();
        // A failed assertion leaves this helper only; the calling test goes on.
        ASSERT_TRUE(row);
        // The new name stays on the row, so a second call on the same screen could leave two rows
        // named "Wanted".
        row->SetName("Wanted");
        Run(fmt::format("click Wanted/{} \n settle", control));
    }

    std::string Model(const std::string& name) const { return WriteModel(work / name); }
    std::string EntryOf(std::string_view package, std::string_view name) const {
        auto archive = ZipReader::Open(work / package).value();
        const ZipEntry* entry = archive.Find(name);
        // A missing entry becomes a text of its own, so a test can compare for absence just as it
        // compares for content.
        return entry ? std::string(AsText(archive.Read(*entry).value())) : "(absent)";
    }

    TempFolder work;
};

TEST_F(Packaging, PublishesThreePlatformsAndAsksBeforeReplacing) {
    // The parent folder "myiOS" itself contains the name of a platform, so a search of the path
    // that took the first "iOS" would hit the wrong folder.
    for (const std::string platform : {"StandaloneWindows64", "Android", "iOS"}) {
        Model("myiOS/" + platform + "/心脏");
        Model("myiOS/" + platform + "/心脏/child/心脏瓣膜");
    }
    const std::string pc = "myiOS/StandaloneWindows64/心脏";
    // These three files exist for the PC alone. The checks below expect the table and the preview
    // in all three packages, but the pose not in the iOS one.
    work.Write(pc + "/table_备注.dat", "from the PC");
    work.Write(pc + "/model/preview.png", "picture");
    work.Write(pc + "/ARConfig.dat", "pose");
    Open(work / pc);
    Run("click Toggle_发布资源 \n settle");
    Pick("Button_select_ios", work / "myiOS/iOS/心脏/child/心脏瓣膜/manifest.dat");
    Run("click Button_save \n settle");
    EXPECT_EQ(TextOf("Text_info"), "压缩完成100%");
    Shot("packaging-published");
    for (const auto& [suffix, platform] :
         {std::pair{"pc", "StandaloneWindows64"}, {"android", "Android"}, {"ios", "iOS"}}) {
        const std::string package = fmt::format("{}_{}.zip", pc, suffix);
        // Another program tests every entry's checksum, so the packages are not judged by the
        // engine's own reader alone.
        EXPECT_EQ(Process({"unzip", "-tq", work / package}).Wait().exitCode, 0);
        EXPECT_EQ(EntryOf(package, "心脏/table_备注.dat"), "from the PC");
        EXPECT_EQ(EntryOf(package, "心脏/model/preview.png"), "picture");
        // Unlike the table and the preview, a model's configuration has to come from the package's
        // own platform.
        EXPECT_EQ(EntryOf(package, "心脏/child/心脏瓣膜/Config.dat"),
                  work.Read(fmt::format("myiOS/{}/心脏/child/心脏瓣膜/Config.dat", platform)));
    }
    EXPECT_EQ(EntryOf(pc + "_ios.zip", "心脏/ARConfig.dat"), "(absent)");

    // This text is no zip archive, so it shows both outcomes: it survives when the question is
    // left with Back, and the package can be opened further down only once it has been replaced.
    work.Write(pc + "_pc.zip", "earlier");
    Run("click Button_save \n settle");
    Shot("packaging-ask");
    Run("click Button_back \n settle");
    EXPECT_EQ(work.Read(pc + "_pc.zip"), "earlier");

    ExpectError("manifest.dat-文件");
    Files::Remove(work / "myiOS/Android/心脏/manifest.dat").value();
    Run("click Button_save \n settle \n click Button_ok \n settle");
    EXPECT_EQ(EntryOf(pc + "_pc.zip", "心脏/ARConfig.dat"), "pose");
    EXPECT_THAT(TextOf("Text_package"), HasSubstr("心脏_android.zip"));
    EXPECT_EQ(TextOf("InputField"), "manifest.dat-文件\n");
    Shot("packaging-missing");
}

TEST_F(Packaging, MismatchedRowsBlockPublishingAndAMissingPlatformIsSkipped) {
    const std::string pc = Model("StandaloneWindows64/heart");
    Model("iOS/heart");
    Model("iOS/heart2");
    Open(pc);
    Run("click Toggle_发布资源 \n settle");
    // This gives iOS a second model that the PC has no match for. The save then stops at the rows,
    // before it reaches the question about Android.
    Pick("Button_select_ios", work / "iOS/heart2/manifest.dat");
    Run("click Button_save \n settle");
    EXPECT_TRUE(IsVisible("Toggle_state"));
    EXPECT_FALSE(IsVisible("WarnnigText"));
    Shot("packaging-mismatch");

    ClickInRow("iOS/heart2", "Button_remove");
    Run("click Button_save \n settle");
    EXPECT_EQ(TextOf("WarnnigText"), "Android文件夹下内容未找到，是否继续发布PC包？");
    Run("click Button-确定 \n settle");
    EXPECT_TRUE(Files::IsFile(pc + "_ios.zip"));
    EXPECT_FALSE(Files::IsFile(pc + "_android.zip"));

    // The error is closed with the same "Button-确定" that confirmed publishing a moment ago, so an
    // action left over from that question would publish again here.
    ExpectError("不是标准文件下的模型");
    Pick("Button_select_pc", work / "iOS/heart/manifest.dat");
    Run("click Button-确定 \n settle");
    EXPECT_FALSE(IsVisible("TextName")) << "its OK must not publish";
}

TEST_F(Packaging, OnePackageWithAnotherMainModelGoesToTheChosenFolder) {
    const std::string heart = Model("heart2");
    Model("heart2/child/heart");
    Files::CreateFolder(work / "out").value();
    Open(heart);
    Run("click Button_打包 \n settle");
    // Makes the child the main model, which turns the nesting round: "heart2/child/heart" is
    // packed as "heart", and "heart2" as "heart/child/heart2". The package takes its name from the
    // new main model.
    ClickInRow("heart2/child/heart", "Toggle");
    Run("click Button_set \n settle");
    Pick("Button_open", work / "out");
    EXPECT_EQ(TextOf("Text_filePath"), work / "out/heart.zip");
    Shot("packaging-folder");
    Run("click Button_ok \n settle \n click Button_save \n settle");
    Shot("packaging-single");
    EXPECT_EQ(EntryOf("out/heart.zip", "heart/Config.dat"), work.Read("heart2/child/heart/Config.dat"));
    EXPECT_EQ(EntryOf("out/heart.zip", "heart/child/heart2/Config.dat"), work.Read("heart2/Config.dat"));
}

TEST_F(Packaging, ExtractsAndReallyReloadsAndSurvivesABadPackage) {
    Model("heart");
    // The shell receives the folder as "$0" rather than inside the script, so no character in the
    // path needs quoting. Changing into it first makes the entries begin with "heart/".
    ASSERT_EQ(Process({"sh", "-c", R"(cd "$0" && zip -qr heart.zip heart)", work.Path()}).Wait().exitCode, 0);
    Open();
    ExpectError("cannot open");
    // A zip archive keeps its directory at the end, so one cut after 900 bytes has lost it.
    Extract(work.Write("heart_cut.zip", work.Read("heart.zip").substr(0, 900)));
    EXPECT_EQ(TextOf("WarnnigText"), "解压失败：压缩包不完整或已损坏");
    Shot("packaging-failed");
    Run("click Button-确定 \n settle");
    ExpectError("is not a name inside");
    // The first ".." only cancels "heart"; the second leaves the folder that is extracted into.
    Extract(WriteZip(work / "heart_up.zip", {{"heart/Config.dat", "{}"}, {"heart/../../evil", "evil"}}));
    EXPECT_EQ(TextOf("WarnnigText"), "解压失败：压缩包中有文件名指向文件夹之外");
    Shot("packaging-refused");
    Run("click Button-确定 \n settle");

    Extract(work / "heart.zip");
    EXPECT_TRUE(anatomy::FindShownPart("Left"));
    EXPECT_FALSE(IsVisible("filePathText"));

    // The eye is packed under "heart/", the folder that the package before it used. That "Left" is
    // gone shows that the new files were loaded and the model already on show was not kept.
    Extract(ZipFolder(work / "heart_pc.zip", SampleEye(), "heart/"));
    ASSERT_TRUE(anatomy::ShownModel());
    EXPECT_FALSE(anatomy::FindShownPart("Left"));
}

TEST_F(Packaging, APackageWritesOnlyItsOwnFolderAndOneThatFailsLeavesTheFolderBefore) {
    std::map<std::string, std::string> heart;
    for (const FolderEntry& entry : Files::List(Model("heart"), Files::Depth::All).value())
        if (!entry.isFolder)
            heart["heart/" + entry.name] = AsText(Files::Read(entry.path).value());
    Open(SampleEye());
    Extract(WriteZip(work / "heart.zip", heart));
    ASSERT_TRUE(anatomy::FindShownPart("Left"));
    const std::string cache = Folders::Cache();
    const std::string record = Files::ReadText(cache + "/heart/Config.dat").value();

    const auto with = [&](std::string_view name, std::map<std::string, std::string> more) {
        // Inserting into a map skips keys it already holds, so the entries in `more` win: the
        // broken "heart/Config.dat" below stands in place of the good one, while other names are
        // simply added.
        more.insert(heart.begin(), heart.end());
        return WriteZip(work / name, more);
    };
    const std::pair<std::string, std::string> refused[] = {
        {with("heart_planted.zip", {{"Eye/Config.dat", "{}"}, {"other/planted.txt", "x"}, {".hidden", "x"}}),
         "压缩包中有模型文件夹之外的文件"},
        {with("heart_unloadable.zip", {{"heart/Config.dat", "{\"Id\":"}}), "压缩包中没有可以加载的模型"},
    };
    ExpectError("it lies outside the folder \"heart\"");
    ExpectError("Config.dat: not valid JSON");
    for (const auto& [package, reason] : refused) {
        SCOPED_TRACE(package);
        Extract(package);
        EXPECT_EQ(TextOf("WarnnigText"), "解压失败：" + reason);
        Run("click Button-确定 \n settle");
        // The second package carries a configuration for this very folder, so the unchanged text
        // shows that a refused package did not overwrite it.
        EXPECT_EQ(Files::ReadText(cache + "/heart/Config.dat").value(), record);
        EXPECT_TRUE(anatomy::FindShownPart("Left")) << "the model before is shown again";
        for (const char* planted : {"/other", "/.hidden", "/Eye"})
            EXPECT_FALSE(Files::Exists(cache + planted)) << planted;
    }
}

TEST_F(Packaging, APackageAsksBeforeItsModelReplacesUnsavedEdits) {
    const std::string heart = Model("heart");
    ASSERT_EQ(Process({"sh", "-c", R"(cd "$0" && zip -qr heart.zip heart)", work.Path()}).Wait().exitCode, 0);
    const std::string other = Model("other");
    Open(other);
    // Held for the whole test, so the checks see the editor's own state before and after each
    // answer.
    const auto& editor = *SimpleContext::Get<ModelToolEditorMgr>();
    Run("click Item_Left \n frames 2 \n click ModelResumInfoPanel/Image/Button_delete \n frames 2");
    ASSERT_TRUE(editor.HasUnsavedEdits());

    Extract(work / "heart.zip");
    EXPECT_THAT(TextOf("WarnnigText"), HasSubstr("尚未保存"));
    Shot("packaging-unsaved");
    Run("click Button-取消 \n gone Button-取消 \n settle");
    EXPECT_EQ(editor.ModelFolder(), other);
    EXPECT_TRUE(editor.HasUnsavedEdits());
    EXPECT_FALSE(Files::IsFolder(Folders::Cache() + "/heart")) << "nothing was extracted";

    // The package is still chosen after the refusal, so loading is pressed again without picking
    // the file anew.
    Run("click Button_load \n click Button-确定 \n gone Button-确定 \n settle");
    EXPECT_THAT(editor.ModelFolder(), HasSubstr("heart"));
    EXPECT_FALSE(editor.HasUnsavedEdits());
}

TEST_F(Packaging, TheScramblerCopiesEachKindByItsRule) {
    const std::string content(AsText(cipher::RandomBytes(1000)));
    std::uint8_t mask = 0;
    for (const char byte : std::string_view("Soma-Media-Key#1"))
        mask ^= byte;
    // Combining with a zero mask would change nothing, and a plain copy would then pass for a
    // scrambled one.
    ASSERT_NE(mask, 0);
    // Changes at most the first `count` bytes; a shorter file is changed as a whole, and the rest
    // stays as it was.
    const auto scrambled = [mask](std::string bytes, std::size_t count) {
        for (std::size_t i = 0; i < std::min(count, bytes.size()); ++i)
            bytes[i] = static_cast<char>(bytes[i] ^ mask);
        return bytes;
    };

    Start({"scrambler"});
    Run("settle");
    // Each press comes while the run before is still under way.
    for (const std::string kind : {"视频", "音频", "图片"}) {
        work.Write(kind + "/short", content.substr(0, 100));
        // The answer names one file, but the whole folder around it is copied, as the checks on
        // "short" show. The name holds a space, "#" and "%20", which must survive unchanged.
        Run(fmt::format("answer {} \n click {}", work.Write(kind + "/长 #1%20.bin", content), kind));
    }
    Run("answer \n click 视频 \n settle");
    Shot("scrambler");
    for (const auto& [name, bytes] : {std::pair{"short", content.substr(0, 100)}, {"长 #1%20.bin", content}}) {
        EXPECT_EQ(work.Read(fmt::format("视频_encry/{}", name)), scrambled(bytes, 256));
        EXPECT_EQ(work.Read(fmt::format("音频_encry/{}", name)), scrambled(bytes, bytes.size()));
        // Pictures are turned into Base64 before scrambling, so the limit counts characters: 100
        // bytes become 136, all scrambled, and 1000 bytes become 1336, of which the first 256 are.
        EXPECT_EQ(work.Read(fmt::format("图片_encry/{}", name)), scrambled(cipher::ToBase64(AsBytes(bytes)), 256));
        EXPECT_EQ(work.Read(fmt::format("音频/{}", name)), bytes);
    }
}

} // namespace
} // namespace soma::test
