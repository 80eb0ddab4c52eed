/*
 * Works the model editor the way a user would and then judges it by what lies on disk, what the
 * tool's view model holds and what a second program makes of the saved files. A case writes a
 * model folder and perhaps an information library under its own temporary home, loads the model
 * through the file dialog, edits and saves. Stored() reads the tables afresh for each comparison,
 * so an edit that is only held in memory cannot pass for a saved one. The recurring themes are
 * that edits reach just the intended parts, that data the editor cannot show survives, and that
 * unsaved or foreign work is not lost without a question.
 */
#include "engine/app/Application.h"
#include "engine/canvas/controls/Control.h"
#include "engine/io/Preferences.h"
#include "engine/render/Renderer.h"
#include "framework/services/SimpleContext.h"
#include "framework/util/Util.h"
#include "support/ViewerJourney.h"
#include "support/VirtualDisplay.h"
#include "tools/editor/ModelToolEditorMgr.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* LibraryFile = "models/table_ModelListInfo.dat";
// The two types behave differently when attached: the WORD entry 12 becomes a part's summary in
// ResumeId, and the SCENE entry 1 joins the links in ReleationIds.
constexpr const char* TwoEntries = R"({"InfoList":[
    {"Id":"12","NameCN":"简介甲","Type":"WORD","audioPath":"a.mp3","Content":"甲"},
    {"Id":"1","NameCN":"场景乙","Type":"SCENE","ThumbPath":"b.png","Content":"乙"}]})";

class Editor : public ViewerJourney {
protected:
    void Edit(const std::string& model) {
        Start({"editor", "--size", "1280x720"});
        Run("until Toggle_载入模型");
        Load(model);
    }
    // The answer is given before the click, because it is the reply to the file dialog that the
    // click opens. It does not wait for the new model's parts, so it also serves where a question
    // or an error comes up instead.
    void Load(const std::string& model) {
        Run(fmt::format("answer {}/manifest.dat \n click Toggle_载入模型 \n frames 3 \n settle", model));
    }
    std::string Small(const std::string& name = "small") { return WriteModel(home / ("models/" + name)); }
    void Pick(const std::string& id) { Run("click Item_" + id + " \n frames 2"); }
    void Save() { Run("click Toggle_保存 \n frames 2"); }
    void Confirm() { Run("click Button-确定 \n gone Button-确定"); }

    /// Leaves the picker open, with the library's entries.
    void OpenLibraryPicker() {
        Run("click Button_addResumInfo \n click Button_数据管理 \n click ModelToolDataMgrWindow/Button_close");
        Run("click Button_addResumInfo \n frames 2");
    }

    // Reads from disk and runs Init on both tables before handing them out, as the cases look
    // records up by id.
    static EditedTables Stored(const std::string& model) {
        EditedTables tables = EditedTables::Read(model).value();
        tables.relations.Init();
        tables.extensions.Init();
        return tables;
    }
    static ModelToolViewModel& Tool() { return ViewModelBinder::Add<ModelToolViewModel>(); }
    /// In pixels: the rows of the screen that change when the marker is hidden.
    int MarkerHeight(int marker) {
        anatomy::IModelView& view = *Tool().HotpointModelViews[marker];
        const Picture shown = Shot();
        view.Hide();
        Run("frames 1");
        const Picture hidden = Shot();
        view.Show();
        Run("frames 1");
        // Start values that any differing pixel replaces. If rows 300 to 319 differ the result is
        // 20; if none does, the difference is negative and the result becomes 0.
        int top = shown.Height(), bottom = -1;
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x)
                if (ColorDistance(shown.GetPixel(x, y), hidden.GetPixel(x, y)) > 0.05f) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return std::max(0, bottom - top + 1);
    }
    static std::string InEditor() { return Handle(SimpleContext::Get<ModelToolEditorMgr>())->ModelFolder(); }
};

TEST_F(Editor, TheButtonThatLoadedIsNotLeftLitByTheMouseThatWentToTheDialog) {
    Edit(Small());
    const Control& load = *World::Find("Toggle_载入模型")->Get<Control>();
    // The load was started by a click on this button, so it was under the pointer then and must
    // have gone back to its normal tint.
    EXPECT_EQ(load.target->tint, load.colors.normal);
    Run("hover Toggle_保存 \n frames 10");
    EXPECT_NE(World::Find("Toggle_保存")->Get<Control>()->target->tint, load.colors.normal) << "the mouse is back";
}

TEST_F(Editor, DescribesAPartOfTheHeart) {
    if (!PackedHeart())
        GTEST_SKIP() << "there is no heart";
    const std::string heart = home / "models/heart";
    // Works on a copy, so that the packed heart itself is not edited.
    ASSERT_TRUE(Files::CreateFolder(home / "models") && Files::Copy(*PackedHeart(), heart));
    const EditedTables before = Stored(heart);
    Edit(heart);
    Shot("loaded");

    const std::string part = "FJ2428";
    Run("click " + part + " \n settle \n click Button_addResumInfo \n click Button_添加数据");
    Run("click InputField_nameCN \n type 心室肌壁 \n click InputField_nameEN \n type Ventricular wall");
    Run("click InputField_content \n type 心室的肌性壁，左侧较厚。");
    Shot("form");
    Run("click Button_confirm \n frames 2");
    // The entry just made is expected at the head of the list, and its generated id names the row
    // to click.
    Run("click Entry_" + Tool().ModelListInfos[0]->Id);
    Save();
    Run("settle");
    Shot("attached");

    const EditedTables after = Stored(heart);
    // Follows the saved references: from the part to its summary's id, and from there to the text
    // typed in the form.
    EXPECT_EQ(after.extensions[after.relations[part]->ResumeId]->Content, "心室的肌性壁，左侧较厚。");
    for (const RelationRecord& record : before.relations.InfoList) {
        if (record->Id == part)
            continue;
        // All other parts must come back unchanged, and the entries they refer to must still be
        // there.
        EXPECT_EQ(ToJson(*after.relations[record->Id]), ToJson(*record));
        ASSERT_TRUE(after.extensions.Contains(record->ResumeId));
    }
    const auto player = RunAfresh({"player", heart}, "until NameCN \n settle \n click " + part + " \n settle \n tree");
    EXPECT_THAT(player.out, HasSubstr("心室肌壁"));
}

TEST_F(Editor, AHotpointIsSavedShownInThePlayerAndDeleted) {
    const std::string model = Small();
    Edit(model);
    // Outside the marking mode a click with ctrl adds no marker.
    Run("keydown ctrl \n click Left \n keyup left ctrl");
    EXPECT_EQ(Tool().HotpointModelViews.Count(), 0);

    // Ctrl stays down at the end of this script on purpose: the next click goes to the marker
    // itself and must select it instead of adding another.
    Run("click Toggle_标注编辑 \n keydown ctrl \n click Left \n frames 2");
    ASSERT_EQ(Tool().HotpointModelViews.Count(), 1);
    const std::string id = Tool().HotpointModelViews[0]->ID();
    const Vec3 spot = Tool().HotpointModelViews[0]->Trans()->Position();
    Run("click " + id + " \n keyup ctrl");
    EXPECT_EQ(Tool().HotpointModelViews.Count(), 1);

    Run("click " + id + " \n click HotPointStylePanel/Dropdown \n frames 2 \n click Item 2 \n click Toggle_热点");
    Save();
    Run("settle");
    Shot("placed");
    // Copies the shared pointer, which keeps the row alive after the temporary tables are gone.
    const auto row = Stored(model).hotpoints.InfoList.at(0);
    EXPECT_EQ(row->Id, "Left");
    EXPECT_EQ(row->HotPointInfos.at(0)->Style, "2");
    EXPECT_EQ(row->HotPointInfos.at(0)->Type, "HT");
    // The position is stored in the part's own space, so it is brought back to the world before it
    // is compared with the live marker.
    const Vec3 stored = Part("Left").ToWorld(Util::StringToVector3(row->HotPointInfos[0]->Position).value());
    EXPECT_LT(glm::distance(stored, spot), 0.002f);

    const Vec2 inEditor = Where(id);
    // Both programs run at 1280 by 720, which makes their pixel positions comparable.
    const auto player = RunAfresh({"player", model, "--size", "1280x720"},
                                  "until Toggle_热点 \n click Toggle_热点 \n settle \n where " + id);
    const auto inPlayer = strings::Words(strings::Trim(player.out));
    // Stops the case here if the player printed no position, since the next line reads both words.
    ASSERT_EQ(inPlayer.size(), 2u) << player.err;
    EXPECT_LT(glm::distance(Vec2(std::stof(inPlayer[0]), std::stof(inPlayer[1])), inEditor), 20);

    // A third process reopens the model, so the style it prints must come from the file. It then
    // deletes the marker and saves.
    const auto again = RunAfresh({"editor"}, fmt::format(R"(
        until Toggle_载入模型
        answer {0}/manifest.dat
        click Toggle_载入模型
        until Item_Left
        settle
        click Toggle_标注编辑
        click Item_{1}
        text HotPointStylePanel/Dropdown
        click Item_{1}/Delete
        click Toggle_保存)",
                                                         model, id));
    EXPECT_EQ(again.out, "样式 2\n") << again.err;
    EXPECT_EQ(home.Read("models/small/table_HotPointInfo.dat"), R"({"InfoList":[]})");
    // The marker was selected like a part, but it must not have gained a record in the relation
    // table.
    EXPECT_FALSE(Stored(model).relations.Contains(id));
}

TEST_F(Editor, AHotpointKeepsItsSizeOnAScaledPart) {
    Edit(WriteModel(home / "models/scaled", ScaledSmallModel()));
    Run("click Toggle_标注编辑 \n keydown ctrl \n click Left \n click Right \n keyup ctrl \n settle");
    ASSERT_EQ(Tool().HotpointModelViews.Count(), 2);
    const float nearer = glm::distance(Eye(), Part("Middle").Position());
    const std::array close{MarkerHeight(0), MarkerHeight(1)};
    Shot("near");
    Run("wheel -6 \n settle");
    // Makes sure that the wheel took the eye well away, since equal sizes would mean nothing at
    // nearly equal distances.
    ASSERT_GT(glm::distance(Eye(), Part("Middle").Position()) / nearer, 1.8f);
    const std::array away{MarkerHeight(0), MarkerHeight(1)};
    Shot("far");

    // The first marker is held to a range in pixels, and the other three to within 2 pixels of it.
    // That way markers that agree but are all far too small or too large still fail.
    EXPECT_THAT(close[0], testing::AllOf(testing::Ge(12), testing::Le(32))) << "on the scaled part";
    for (const int height : {close[1], away[0], away[1]})
        EXPECT_NEAR(height, close[0], 2) << "near " << close[0] << " " << close[1] << ", far " << away[0] << " "
                                         << away[1];
}

TEST_F(Editor, AHotpointRestoredOnAHiddenPartHasItsSizeOnceThePartIsShown) {
    ModelFolder content = ScaledSmallModel();
    ModelHotPointList table;
    // The positions differ by a factor of 100 because each is in the units of its own, differently
    // scaled part.
    for (const auto& [part, position] : {std::pair{"Left", "0,0,-0.004"}, {"Right", "0,0,-0.4"}})
        table.InfoList.push_back(std::make_shared<HotPointInfoList>(
            HotPointInfoList{part,
                             "",
                             {std::make_shared<HotPointInfo>(
                                 HotPointInfo{fmt::format("hp_{}", part), position, "0,0,-1", "0", "MK"})}}));
    content.AddTable(table_names::HotPoints, table);
    Edit(WriteModel(home / "models/scaled", std::move(content)));

    // The markers are made again, as after going back to the model, while the part is hidden.
    Run("click Left \n click Button_隐藏选择 \n settle");
    ASSERT_FALSE(IsDrawn("Left"));
    auto& anatomy = ViewModelBinder::Add<anatomy::AnatomyViewModel>();
    // Calls the view model's reset and completion directly, in the order of a load, which rebuilds
    // the markers without touching which parts are hidden.
    anatomy.LoadReset();
    anatomy.LoadModelCompleted();
    Run("settle");
    // If the rebuild had brought the part back, the marker would not have been restored on a
    // hidden part and the case would miss its point.
    ASSERT_FALSE(IsDrawn("Left"));
    Run("click Button_还原 \n settle \n click Toggle_标注编辑 \n settle");
    ASSERT_TRUE(IsDrawn("Left"));
    ASSERT_EQ(Tool().HotpointModelViews.Count(), 2);
    Shot("shown");
    EXPECT_NEAR(MarkerHeight(0), MarkerHeight(1), 2);
}

TEST_F(Editor, ChangesTheRecordAndTakesTheThumbnails) {
    const std::string model = Small();
    const std::string before = home.Read("models/small/Config.dat");
    Edit(model);
    // A cancelled form must leave no trace; the comparison with the file below would show the
    // discarded name.
    Run("click Toggle_资源配置 \n click InputField_nameEN \n type discarded \n click Button_cancel");
    Run("click Toggle_资源配置 \n click InputField_nameCN \n key ctrl+a \n type 三个方块");
    Shot("record");
    Run("click Button_confirm");
    // The old text with just the name replaced is parsed and written out again, so both sides have
    // the same formatting and any other changed field shows up.
    EXPECT_EQ(ToJson(FromJson<BundleInfoData>(strings::Replace(before, "小模型", "三个方块")).value()),
              home.Read("models/small/Config.dat"));

    // Saving before a capture was taken must not even create the folder.
    Run("click Toggle_缩略图 \n click Button_保存");
    EXPECT_FALSE(Files::IsFolder(model + "/model"));
    Run("click Button_截图 \n until PreviewImage \n settle");
    Shot("capture");
    Run("click Button_保存 \n settle");
    EXPECT_THAT(TextOf("WarnnigText"), HasSubstr("保存缩略图成功"));
    const Picture preview = Picture::Load(model + "/model/preview.png").value();
    KeepPicture(preview, "preview");
    EXPECT_EQ(preview.GetSize(), Size(800, 522));
    // The middle, where the model is, has to differ from the edge, which rules out a picture of
    // plain background.
    EXPECT_GT(ColorDistance(preview.GetPixel(400, 261), preview.GetPixel(400, 10)), 0.1f);
    EXPECT_EQ(Picture::Load(model + "/model/small_preview.png")->GetSize(), Size(280, 182));
    Confirm();
    Run("click Button_关闭 \n until Toggle_保存");
}

TEST_F(Editor, ThumbnailsShowNoneOfTheEditorsMarks) {
    const std::string model = Small();
    Edit(model);
    const auto preview = [&](std::string_view keptAs) {
        Run("click Toggle_缩略图 \n click Button_截图 \n until PreviewImage \n settle \n click Button_保存 \n settle");
        Confirm();
        Run("click Button_关闭 \n until Toggle_保存 \n settle");
        const Picture picture = Picture::Load(model + "/model/preview.png").value();
        KeepPicture(picture, keptAs);
        return picture;
    };
    const Picture plain = preview("plain preview");

    // Sets up both kinds of mark at once: the tint on the selected Middle and a marker on Left.
    Run("click Middle \n frames 2 \n click Toggle_标注编辑 \n keydown ctrl \n click Left \n keyup ctrl \n settle");
    ASSERT_EQ(Tool().HotpointModelViews.Count(), 1);
    // Proves that there is something to keep out of the thumbnail before its absence is checked.
    EXPECT_GT(Yellow("marked"), 0.005f) << "the selected part is tinted on the screen";
    const Picture marked = preview("marked preview");
    // The loop reads both pictures at the same coordinates, so they must be equally large.
    ASSERT_EQ(marked.GetSize(), plain.GetSize());
    int differing = 0;
    for (int y = 0; y < plain.Height(); ++y)
        for (int x = 0; x < plain.Width(); ++x)
            differing += ColorDistance(marked.GetPixel(x, y), plain.GetPixel(x, y)) > 0.05f;
    EXPECT_EQ(differing, 0);
    EXPECT_GT(Yellow("after"), 0.005f) << "the marks come back";
    EXPECT_GT(MarkerHeight(0), 0) << "and so does the marker";
}

TEST_F(Editor, AttachesToTheSelectionAndToNothingElse) {
    const std::string model = Small();
    home.Write(LibraryFile, TwoEntries);
    Edit(model);
    const EditedTables before = Stored(model);
    Run("click Toggle_多选");
    Pick("Left");
    Pick("Middle");
    Save();
    EXPECT_EQ(ToJson(Stored(model).relations), ToJson(before.relations)) << "selecting changes nothing";

    OpenLibraryPicker();
    // Entry 1 is clicked twice, and the links must still name it once.
    Run("click Entry_12 \n click Entry_1 \n click Entry_1");
    Save();
    for (const auto* part : {"Left", "Middle"}) {
        EXPECT_EQ(Stored(model).relations[part]->ResumeId, "12");
        EXPECT_THAT(Stored(model).relations[part]->ReleationIds, ElementsAre("1"));
    }

    // Both attachments are taken off the two selected parts again, so the next attach starts from
    // nothing.
    Run("click Link_1/Image/Button_delete \n click ModelResumInfoPanel/Image/Button_delete");
    // Isolating selects all the others for a moment.
    Run("click Button_孤立选择 \n click Entry_1");
    Save();
    const EditedTables after = Stored(model);
    EXPECT_EQ(after.relations["Left"]->ResumeId, "");
    EXPECT_THAT(after.relations["Left"]->ReleationIds, ElementsAre());
    EXPECT_EQ(after.relations["Middle"]->ResumeId, "");
    EXPECT_THAT(after.relations["Middle"]->ReleationIds, ElementsAre("1"));
    EXPECT_EQ(ToJson(*after.relations["Right"]), ToJson(*before.relations["Right"]));
}

TEST_F(Editor, AnAttachKeepsTheNamesOfPartsThatAreNotShown) {
    const std::string model = Small();
    home.Write(LibraryFile, TwoEntries);
    Edit(model);
    const EditedTables before = Stored(model);
    Pick("Left");
    // Middle is clicked off the inverted selection, and its record stays in the inspector.
    Run("click Button_反选其他 \n frames 2 \n click Middle \n frames 2");
    // Confirms the setup: the inspector shows Middle, whose names must not be copied to the other
    // rows by the attach.
    ASSERT_EQ(Tool().CurrentSelectModelRealtaionInfo.Value()->Id, "Middle");
    ASSERT_EQ(Tool().CurrentSelectModelRealtaionInfo.Value()->NameCN, "中块");
    OpenLibraryPicker();
    Run("click Entry_12");
    Save();

    const EditedTables after = Stored(model);
    ASSERT_EQ(after.relations.InfoList.size(), before.relations.InfoList.size());
    for (const RelationRecord& row : after.relations.InfoList) {
        SCOPED_TRACE(row->Id);
        const RelationRecord& was = before.relations[row->Id];
        ASSERT_TRUE(was);
        EXPECT_EQ(row->NameCN, was->NameCN);
        EXPECT_EQ(row->NameEN, was->NameEN);
        EXPECT_EQ(row->ReleationIds, was->ReleationIds);
        // All rows but Left's take entry 12 as summary, Middle's included, while names and links
        // stay as they were.
        EXPECT_EQ(row->ResumeId, row->Id == "Left" ? was->ResumeId : "12");
    }
}

TEST_F(Editor, AsksBeforeALoadReplacesUnsavedWork) {
    const std::string model = Small();
    const std::string other = Small("other");
    Edit(model);
    Pick("Left");
    // No question is answered here, so the other model can be in the editor only if none was
    // asked.
    Load(other);
    EXPECT_EQ(InEditor(), other) << "a click is no edit";

    Load(model);
    Pick("Left");
    Run("click ModelResumInfoPanel/Image/Button_delete \n frames 2");
    Load(other);
    EXPECT_THAT(TextOf("WarnnigText"), HasSubstr("尚未保存"));
    Shot("unsaved");
    // Declining keeps the old model open together with its edit, which the save that follows then
    // writes.
    Run("click Button-取消 \n gone Button-取消 \n settle");
    EXPECT_EQ(InEditor(), model);
    Save();
    EXPECT_EQ(Stored(model).relations["Left"]->ResumeId, "") << "the edit was kept";

    Load(other);
    Pick("Middle");
    Run("click ModelResumInfoPanel/Image/Button_delete \n frames 2");
    Load(model);
    // Accepting drops the edit: the other model's file keeps its summary for Middle.
    Confirm();
    Run("settle");
    EXPECT_EQ(InEditor(), model);
    EXPECT_NE(Stored(other).relations["Middle"]->ResumeId, "");
}

TEST_F(Editor, AnEditKeepsWhatTheFormDoesNotShow) {
    const std::string model = Small();
    home.Write(LibraryFile, TwoEntries);
    Edit(model);
    Pick("Left");
    OpenLibraryPicker();
    Run("click Entry_12 \n click Button_数据管理 \n frames 2");
    Shot("library");
    Run("click InfoItem_1/Button_editor \n click InputField_nameEN \n type Scene \n click Button_confirm");
    // The second choice turns entry 12 from a text into a video while it is attached to Left as a
    // summary.
    Run("click InfoItem_12/Button_editor \n click Dropdown_type \n frames 2 \n click Item 2 \n click Button_confirm");
    // There are two files to write: this button saves the library, and the toggle after it saves
    // the model.
    Run("click Button_save");
    Save();

    const auto library = FromJson<ModelExtensionInfoList>(home.Read(LibraryFile)).value().InfoList;
    // Joins two fields for one check: the type that was changed, and the audio path that must have
    // come through the edit.
    EXPECT_EQ(library.at(0)->Type + library[0]->audioPath, "VIDEOa.mp3");
    EXPECT_EQ(library.at(1)->Type + library[1]->ThumbPath + library[1]->NameEN, "SCENEb.pngScene");
    const RelationRecord left = Stored(model).relations["Left"];
    EXPECT_EQ(left->ResumeId, "") << "a video is no summary";
    EXPECT_EQ(left->NameCN, "左块");
}

TEST_F(Editor, NoLibraryFileIsWrittenOverUnread) {
    const std::string model = Small();
    home.Write(LibraryFile, "{broken");
    Edit(model);
    ExpectError("不是有效的信息库文件");
    Pick("Left");
    // A new entry can still be made in memory although the library file could not be read.
    Run("click Button_addResumInfo \n click Button_添加数据 \n click InputField_nameCN \n type 新 \n click "
        "Button_confirm");
    // Saving now would replace a file whose content is unknown, so the tool reports it and leaves
    // the file alone.
    Run("click Button_数据管理 \n click Button_save");
    Confirm();
    EXPECT_EQ(home.Read(LibraryFile), "{broken");

    // Offers a model's relation table as a library. It has to be refused, and its path must not be
    // remembered.
    Run(fmt::format("answer {}/table_ModelRealtaionInfo.dat \n click Button_import \n until Button-确定", model));
    Confirm();
    EXPECT_FALSE(Preferences::Has(InfoLibrary::PathKey));

    home.Write(LibraryFile, TwoEntries);
    Run("click Button_save");
    // Once the file can be read, saving merges: its two entries plus the one made before.
    EXPECT_EQ(FromJson<ModelExtensionInfoList>(home.Read(LibraryFile))->InfoList.size(), 3u);

    const std::string other = home.Write("other.dat", TwoEntries);
    Run("answer " + other +
        " \n click Button_import \n frames 3 \n click InfoItem_1/Button_delete \n click Button_save");
    // After an import the library is the imported file, so the deletion leaves one of its two
    // entries there.
    EXPECT_EQ(Preferences::GetString(InfoLibrary::PathKey), other);
    EXPECT_EQ(FromJson<ModelExtensionInfoList>(home.Read("other.dat"))->InfoList.size(), 1u);
}

TEST_F(Editor, SavesWhatItCannotShowAsItWasRead) {
    ModelFolder content = SmallModel();
    content.extensions.InfoList.push_back(std::make_shared<ModelExtensionInfo>());
    content.extensions.InfoList.back()->Id = "unattached";
    // Three markers with odd values: a position that is no vector, a style that is no number, and
    // a forward of zero with style 25 and no type. The first two are reported on loading, while
    // the third raises no error.
    const std::string marks = R"({"InfoList":[{"Id":"Gone","Type":"","HotPointInfos":[)"
                              R"({"Id":"a","Position":"nowhere","Forward":"0,1,0","Style":"1","Type":"MK"},)"
                              R"({"Id":"b","Position":"0,1,0","Forward":"0,1,0","Style":"bold","Type":"HT"},)"
                              R"({"Id":"c","Position":"0,-1,0","Forward":"0,0,0","Style":"25","Type":""}]}]})";
    content.files["table_HotPointInfo.dat"] = marks;
    const std::string model = WriteModel(home / "models/small", content);
    home.Write(LibraryFile, TwoEntries);
    ExpectError("Marker \"a\"");
    ExpectError("Marker \"b\"");
    Edit(model);
    Run("click Toggle_标注编辑");
    Pick("b");
    Pick("c");
    OpenLibraryPicker();
    Save();
    // Compares the whole text, so even a rewritten number or a filled-in default would fail.
    EXPECT_EQ(home.Read("models/small/table_HotPointInfo.dat"), marks);
    EXPECT_TRUE(Stored(model).extensions.Contains("unattached"));
}

TEST_F(Editor, EachSaveGoesToTheModelThatIsShown) {
    const std::string parent = Small();
    // A model without names or relations, placed inside the parent's own folder. If its state
    // lingered after the return to the parent, the saves below would blank the parent's files.
    ModelFolder content = SmallModel();
    content.names = {};
    content.relations.InfoList.clear();
    const std::string child = WriteModel(parent + "/child/x", content);
    const EditedTables before = Stored(parent);
    home.Write(LibraryFile, TwoEntries);
    Edit(parent);
    Load(child);
    Load(parent);
    Run("click Toggle_资源配置 \n click Button_confirm");
    Save();
    EXPECT_EQ(ToJson(Stored(parent).relations), ToJson(before.relations));
    EXPECT_THAT(home.Read("models/small/Config.dat"), HasSubstr("小模型"));

    // A load that fails leaves the model in the editor, with the work that has not been saved.
    Pick("Left");
    OpenLibraryPicker();
    Run("click Entry_12");
    home.Write("empty/manifest.dat", "");
    ExpectError("");
    Load(home / "empty");
    // The first confirmation gives up the unsaved work, the second closes the message about the
    // failed load.
    Confirm();
    Run("settle");
    Confirm();
    Save();
    EXPECT_EQ(Stored(parent).relations["Left"]->ResumeId, "12");
    // The folder still holds just its manifest, so the save did not go to the model that failed to
    // load.
    EXPECT_EQ(Files::List(home / "empty")->size(), 1u);
}

/// Each id that the relation table names is in the extension table.
void ExpectWhole(const EditedTables& stored) {
    for (const RelationRecord& record : stored.relations.InfoList) {
        // A copy, so that adding the summary's id does not change the record under test.
        std::vector<std::string> ids = record->ReleationIds;
        if (!record->ResumeId.empty())
            ids.push_back(record->ResumeId);
        for (const std::string& id : ids)
            EXPECT_TRUE(stored.extensions.Contains(id)) << record->Id << " names " << id << ", which is not there";
    }
}

TEST_F(Editor, AnEntryStaysWhileAPartRefersToIt) {
    ModelFolder content = SmallModel();
    // Right names two ids that exist nowhere, "gone" and "lost", and one real id, borrowed from
    // the first row's summary.
    content.relations.InfoList.push_back(std::make_shared<ModelRealtaionInfo>(
        ModelRealtaionInfo{"Right", "右块", "Right cube", "gone", {"lost", content.relations.InfoList[0]->ResumeId}}));
    const std::string model = WriteModel(home / "models/small", content);
    home.Write(LibraryFile, TwoEntries);
    Edit(model);
    Pick("Left");
    OpenLibraryPicker();
    Run("click Entry_12 \n click Entry_1 \n click Button_数据管理 \n frames 2");
    // Removes the entry from the library while Left still uses it as its summary.
    Run("click InfoItem_12/Button_delete \n frames 2");
    Save();
    ExpectWhole(Stored(model));
    EXPECT_EQ(Stored(model).relations["Left"]->ResumeId, "12");

    // The library is empty now, and the model keeps both entries.
    Run("click InfoItem_1/Button_delete \n frames 2 \n click ModelToolDataMgrWindow/Button_close");
    ASSERT_EQ(Tool().ModelListInfos.Count(), 0);
    Pick("Middle");
    // An edit on another part gives the model something to save, after which Left's entries must
    // still be there.
    Run("click ModelResumInfoPanel/Image/Button_delete \n frames 2");
    Save();
    const EditedTables stored = Stored(model);
    ExpectWhole(stored);
    EXPECT_EQ(stored.extensions["12"]->Content, "甲");
    EXPECT_THAT(stored.relations["Left"]->ReleationIds, ElementsAre("1"));
    EXPECT_EQ(stored.relations["Right"]->ResumeId, "") << "an id that names nothing is dropped";
    // The unknown link is dropped, and the real one next to it is kept.
    EXPECT_THAT(stored.relations["Right"]->ReleationIds, ElementsAre(content.relations.InfoList[0]->ResumeId));
}

TEST_F(Editor, AsksBeforeClosingOverUnsavedWork) {
    const std::string model = Small();
    Edit(model);
    Pick("Left");
    Run("click ModelResumInfoPanel/Image/Button_delete \n frames 2");
    // Closing from the tool's own button and closing the window must ask the same question.
    for (const char* close : {"click Toggle_关闭", "close"}) {
        Run(fmt::format("{} \n until WarnnigText", close));
        EXPECT_THAT(TextOf("WarnnigText"), HasSubstr("尚未保存")) << close;
        Run("click Button-取消 \n gone Button-取消");
        // There is no exit code as long as the application has not quit.
        EXPECT_FALSE(Application::ExitCode()) << close;
    }
    Save();
    EXPECT_EQ(Stored(model).relations["Left"]->ResumeId, "") << "the edit was kept";

    Pick("Middle");
    Run("click ModelResumInfoPanel/Image/Button_delete \n frames 2 \n close \n until WarnnigText");
    Run("click Button-确定 \n frames 10");
    EXPECT_EQ(Application::ExitCode(), 0);
    // The edit was given up with the answer, so the file still has the summary.
    EXPECT_NE(Stored(model).relations["Middle"]->ResumeId, "");

    // The step after the click finds the editor gone.
    const auto unedited = RunAfresh({"editor"}, fmt::format(R"(
        until Toggle_载入模型
        answer {}/manifest.dat
        click Toggle_载入模型
        until Item_Left
        settle
        click Item_Left
        click Toggle_关闭
        frames 1)",
                                                            model));
    EXPECT_THAT(unedited.err, HasSubstr("frames 1: the application has quit with code 0"));
}

/// An editor or the asset tool in a process of its own, which takes its steps a few at a time.
class DrivenTool {
public:
    // Runs the step driver as a child with its streams piped. Tools that are given the same home
    // share their files, which lets two of them work on one model.
    DrivenTool(const std::string& build, const std::string& home)
        : mBuild(build),
          mProcess({ProgramPath("soma-drive"), build, "--home", home, "--size", "1280x720"}, Process::Piped()) {}

    void Load(const std::string& model) {
        // The editor loads from its toolbar, while the asset tool first opens a window with a load
        // button of its own.
        Run(mBuild == "editor"
                ? fmt::format("until Toggle_载入模型 \n answer {}/manifest.dat \n click Toggle_载入模型", model)
                : fmt::format("settle \n click Button_打开 \n settle \n answer {}/manifest.dat \n click "
                              "Button_loadInfo",
                              model));
        Run("until Item_Left \n settle");
    }
    /// Gives once the steps have run, and the lines that they print.
    std::vector<std::string> Run(std::string_view steps, int printedLines = 0) {
        // Output piles up over the life of the process, so this marks where the part belonging to
        // these steps begins.
        const std::size_t before = mProcess.Out().size();
        const auto printed = [&] { return strings::Split(std::string_view(mProcess.Out()).substr(before), '\n'); };
        // The clock step prints a line of its own, which serves as the sign that the steps before
        // it are done.
        mProcess.Say(fmt::format("{}\nclock\n", steps));
        // The clock's line, and the empty text after its end.
        const std::size_t lines = printedLines + 2;
        // Stops waiting when the process has ended, as no more output can come then; the next line
        // reports its errors.
        EXPECT_TRUE(Eventually([&] { return printed().size() >= lines || mProcess.HasEnded(); }));
        EXPECT_FALSE(mProcess.HasEnded()) << mBuild << ": " << mProcess.Err();
        std::vector<std::string> taken = printed();
        taken.resize(std::min(taken.size(), lines) - 2);
        return taken;
    }
    void Unsummarise(std::string_view part) {
        Run(fmt::format("click Item_{} \n frames 2 \n click ModelResumInfoPanel/Image/Button_delete \n frames 2",
                        part));
    }

private:
    std::string mBuild;
    Process mProcess;
};

TEST_F(Editor, AsksBeforeWritingOverTheSaveOfAnotherTool) {
    for (const std::string other : {"editor", "asset-tool"}) {
        SCOPED_TRACE(other);
        const std::string model = Small(other);
        const std::string relations = "models/" + other + "/table_ModelRealtaionInfo.dat";
        DrivenTool first("editor", home.Path()), second(other, home.Path());
        first.Load(model);
        // Both tools load before either saves, so the second holds a state that the first one's
        // saves make outdated.
        second.Load(model);
        first.Unsummarise("Left");
        first.Run("click Toggle_保存 \n frames 2");
        // The second save of the first tool waits for no question, as the file was last written by
        // that tool itself.
        first.Unsummarise("Right");
        first.Run("click Toggle_保存 \n frames 2");
        const std::string firstSaved = home.Read(relations);
        EXPECT_EQ(Stored(model).relations["Right"]->ResumeId, "") << "a tool's own save is no change by another";

        second.Unsummarise("Middle");
        EXPECT_THAT(
            second.Run("click Toggle_保存 \n until WarnnigText \n text WarnnigText \n text Button-确定/Text", 3),
            ElementsAre(HasSubstr("table_ModelRealtaionInfo.dat"), HasSubstr("取消则不保存"), "覆盖"));
        second.Run("click Button-取消 \n gone Button-取消");
        EXPECT_EQ(home.Read(relations), firstSaved) << "取消 saves nothing";

        second.Run("click Toggle_保存 \n until WarnnigText \n click Button-确定 \n gone Button-确定 \n frames 2");
        const EditedTables overwritten = Stored(model);
        EXPECT_EQ(overwritten.relations["Middle"]->ResumeId, "") << "the edits were kept";
        // The second tool writes the tables as it knows them, so Left regains the summary that the
        // first had removed.
        EXPECT_NE(overwritten.relations["Left"]->ResumeId, "");
        // Now the roles are reversed: the first tool finds the second's save and must ask in turn.
        EXPECT_THAT(first.Run("click Toggle_保存 \n until WarnnigText \n text Button-确定/Text", 1),
                    ElementsAre("覆盖"));
    }
}

TEST_F(Editor, ADamagedTableIsNotWrittenOver) {
    const std::string model = Small();
    // Cut off in the middle of a record, as a broken write might leave it.
    home.Write("models/small/table_ModelRealtaionInfo.dat", R"({"InfoList":[{"Id":"Left",)");
    ExpectError("table_ModelRealtaionInfo.dat");
    Edit(model);
    Confirm();
    Pick("Left");
    // The tool has no rows for this table, so a save that went through would replace the damaged
    // text, which might still be repaired by hand.
    Save();
    EXPECT_THAT(TextOf("WarnnigText"), HasSubstr("保存失败"));
    EXPECT_EQ(home.Read("models/small/table_ModelRealtaionInfo.dat"), R"({"InfoList":[{"Id":"Left",)");
}

TEST_F(Editor, TheAssetToolOpensItsTwoWindows) {
    const std::string model = Small();
    Start({"asset-tool", "--size", "1280x720"});
    // An answer without a path stands for a dialog that was cancelled. The window closes without
    // loading anything.
    Run("until Toggle_载入模型 \n click Button_打开 \n answer \n click Button_loadZip \n gone Button_loadZip");
    EXPECT_FALSE(IsVisible("Button_load"));
    Run("click Button_打开");
    Shot("open");
    Run("answer " + model + "/manifest.dat \n click Button_loadInfo \n until Item_Left \n settle");
    ExpectError("不存在");
    Run("click Button_打包 \n until Button_select");
}

} // namespace
} // namespace soma::test
