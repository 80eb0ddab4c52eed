/*
 * Saves captures into a temporary folder and checks the files, the JSON index and the list of
 * cells built from it. SaveImage writes a picture, a thumbnail and an index entry, while renames
 * and deletions stay in memory until Submit. Most tests therefore compare what is on disk before
 * and after Submit, by stored names or by number of files. The index in use can be switched by
 * name, and several indexes share the one folder.
 */
#include "media/captures/ImageManagerController.h"

#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct CaptureFolder : EngineTest {
    CaptureFolder() {
        // The home folder has to be set before Folders::Writable is asked, or the captures would
        // not land in the temporary folder.
        Folders::SetHome(home.Path());
        folder = Folders::Writable() + "/Shots";
        // Held in an optional so that it is built here, after the home is set, and not with the
        // members before the body runs.
        shots.emplace("Shots", "Index.json");
        SceneObject& preview = SceneObject::Create("Button_Preview", &cell);
        preview.Add<Image>();
        preview.Add<Button>();
        SceneObject::Create("Button_Selected", &cell).Add<Toggle>();
        SceneObject& field = SceneObject::Create("InputField", &cell);
        // The template is a child of the list and has a Toggle of its own. Being inactive, it is
        // not counted by Ticks.
        cell.SetActive(false);
        field.Add<InputField>();
    }

    std::string IndexText() const { return Files::ReadText(folder + "/Index.json").value(); }
    std::vector<std::string> StoredNames() const {
        std::vector<std::string> names;
        // The index is named in the loop's initialiser to keep it alive, since a reference into a
        // temporary would dangle while looping.
        for (const auto index = FromJson<ThumbInfoData>(IndexText()).value();
             const auto& info : index.ScreenShotInfoList)
            names.push_back(info.Name);
        return names;
    }
    std::size_t FileCount() const { return Files::List(folder)->size(); }
    std::vector<Toggle*> Ticks() {
        // Not a pure query: it calls the editor action on the controller before it collects the
        // toggles.
        shots->ActiveEditorAction();
        return list.GetAllInChildren<Toggle>();
    }

    TempFolder home;
    std::string folder;
    std::optional<ImageManagerController> shots;
    SceneObject& list = SceneObject::Create("List");
    // Takes the address of `list`, which therefore has to be declared first.
    SceneObject& cell = SceneObject::Create("Cell", &list);
    const Texture picture{Picture({109, 50}, PixelFormat::RGB24, colors::Red)};
};

TEST_F(CaptureFolder, TheFirstSaveWritesPictureThumbnailAndIndex) {
    ASSERT_TRUE(shots->SaveImage("角 膜", picture));
    const ThumbInfo info = shots->noteData->ScreenShotInfoList.at(0);
    EXPECT_THAT(info.ID, testing::MatchesRegex("[0-9]{17}"));
    // Doubled braces are literal ones for the formatter. Both paths end in the ID without an
    // extension, and the thumbnail has "s_" before it.
    EXPECT_EQ(IndexText(), fmt::format(R"({{"ScreenShotInfoList":[{{"ID":"{0}","Name":"角 膜","Time":"{1}",)"
                                       R"("ThumbPath":"{2}/s_{0}","Path":"{2}/{0}"}}],"ViewDataList":[]}})",
                                       info.ID, info.Time, folder));
    EXPECT_EQ(shots->GetSprite(info.ID)->texture->GetSize(), Size(109, 50));
    // A tenth of each side with the fraction cut off: 109 x 50 becomes 10 x 5.
    EXPECT_EQ(Picture::Load(info.ThumbPath)->GetSize(), Size(10, 5));
    EXPECT_EQ(shots->GetSprite("unknown"), nullptr);
}

TEST_F(CaptureFolder, ASaveThatFailsHalfWayLeavesNothing) {
    // A tenth of 5 is cut to 0, so no thumbnail can be made and the save fails after it has begun.
    const Texture tooSmallForAThumbnail(Picture({5, 5}, PixelFormat::RGB24));
    EXPECT_FALSE(shots->SaveImage("a", tooSmallForAThumbnail, [] { ADD_FAILURE(); }));
    EXPECT_EQ(IndexText(), "");
    // The one file is the empty index; the picture is not left behind, and the callback must not
    // run.
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(CaptureFolder, AnUnreadableIndexIsNeverWrittenOver) {
    ASSERT_TRUE(shots->SaveImage("a", picture));
    ASSERT_TRUE(Files::Write(folder + "/Index.json", "{broken"));
    EXPECT_FALSE(shots->SaveImage("b", picture));
    // Building the list and submitting must not write either, because that would replace the
    // damaged text with an empty index.
    shots->CreatePanelList<ThumbInfoData>(cell);
    shots->Submit();
    EXPECT_EQ(IndexText(), "{broken");
    EXPECT_TRUE(log.Contains("创建ScreenShotData失败"));
}

TEST_F(CaptureFolder, AnotherIndexDoesNotInheritTheEntriesOfTheLast) {
    ASSERT_TRUE(shots->SaveImage("a", picture));
    shots->SetConfigFileName("heart");
    // Submits once before and once after the list is built, since the entries of the previous
    // index could leak through either way.
    shots->Submit();
    shots->CreatePanelList<ThumbInfoData>(cell);
    shots->Submit();
    EXPECT_EQ(Files::ReadText(folder + "/heart.json"), R"({"ScreenShotInfoList":[]})");
}

TEST_F(CaptureFolder, ARenameOutlastsASaveAndReachesTheDiskOnSubmit) {
    ASSERT_TRUE(shots->SaveImage("a", picture));
    shots->SetImageName(shots->noteData->ScreenShotInfoList[0].ID, "renamed");
    ASSERT_TRUE(shots->SaveImage("b", picture));
    // The second save adds its own entry to the disk but leaves the pending rename out. The rename
    // still has to be in memory for Submit.
    EXPECT_THAT(StoredNames(), ElementsAre("a", "b"));
    shots->Submit();
    EXPECT_THAT(StoredNames(), ElementsAre("renamed", "b"));
}

TEST_F(CaptureFolder, DeletionsCountOnSubmitAndTakeTheirViewsAlong) {
    for (const char* name : {"a", "b", "c"})
        ASSERT_TRUE(shots->SaveImage<ModelViewData>(
            name, picture, {}, [&](ModelViewData& index) { index.ViewDataList.emplace_back().modelID = name; }));
    shots->CreatePanelList<ModelViewData>(cell);
    shots->SelectAllAction(true);
    // Deleted but not submitted, so the cells are gone while the disk still holds all three
    // captures.
    shots->Delete();
    EXPECT_THAT(Ticks(), IsEmpty());

    shots->CreatePanelList<ModelViewData>(cell);
    // Building the list twice must replace the cells: three toggles are expected, not six.
    shots->CreatePanelList<ModelViewData>(cell);
    const auto ticks = Ticks();
    ASSERT_EQ(ticks.size(), 3u);
    shots->SelectAllAction(true);
    ticks[1]->SetOn(false);
    shots->Delete();
    // The index and two files for each of three captures make 7. After Submit the index and the
    // two files of "b" remain.
    EXPECT_EQ(FileCount(), 7u);
    shots->Submit();
    EXPECT_EQ(FileCount(), 3u);
    EXPECT_THAT(StoredNames(), ElementsAre("b"));
    EXPECT_THAT(FromJson<ModelViewData>(IndexText())->ViewDataList,
                ElementsAre(testing::Field(&ViewData::modelID, "b")));
}

TEST_F(CaptureFolder, ASaveSweepsTheCapturesThatNoIndexLists) {
    ASSERT_TRUE(shots->SaveImage("a", picture));
    // "a" is listed only in the first index, so a save under the second must not take its files
    // for strays.
    shots->SetConfigFileName("heart");
    const auto strand = [&] {
        for (const char* name : {"20250101000000000", "s_20250101000000000", "notes.txt"})
            ASSERT_TRUE(Files::Write(folder + "/" + name, "left behind"));
    };
    strand();
    ASSERT_TRUE(shots->SaveImage("b", picture));
    EXPECT_FALSE(Files::IsFile(folder + "/20250101000000000") || Files::IsFile(folder + "/s_20250101000000000"));
    // Two indexes, two files each for "a" and "b", and notes.txt, which is spared because its name
    // is not that of a capture.
    EXPECT_EQ(FileCount(), 7u);

    ASSERT_TRUE(Files::Write(folder + "/eye.json", "{broken"));
    strand();
    ASSERT_TRUE(shots->SaveImage("c", picture));
    // With one index unreadable nothing is swept, as its entries cannot be known. To the 7 files
    // come eye.json, two strays and the two files of "c"; notes.txt is merely written again.
    EXPECT_EQ(FileCount(), 12u);
}

} // namespace
} // namespace soma::test
