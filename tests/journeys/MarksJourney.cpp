/*
 * Drives the viewer by scripted clicks and checks that the markers, the rows of the tree menu and
 * the toggles agree with one another. A test opens a model folder, feeds Run its steps, and then
 * reads the scene by name: materials for the glow, cells for the marked rows, texts for the
 * captions. The helpers look things up anew at each call, so they still answer after a click has
 * replaced the menu or the model. A script that checks follow ends in "settle".
 */
#include "anatomy/manager/AnatomyManager.h"
#include "anatomy/menu/ModelMenuMsgControl.h"
#include "engine/canvas/controls/RecyclingList.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"
#include "framework/services/SimpleContext.h"
#include "support/Journey.h"
#include "support/ModelFolders.h"
#include "support/NotingHost.h"

namespace soma::test {
namespace {

using namespace anatomy;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Marks : public Journey {
protected:
    void Open(const std::string& folder = SampleEye(), const std::string& size = "1280x720") {
        Start({"player", folder, "--size", size});
        Run("settle");
    }

    static const Material& LookOf(std::string_view marker) {
        return Handle(World::Find(marker))->Get<Renderer>()->MaterialFor(0);
    }
    static bool Glows(std::string_view marker) { return LookOf(marker).emission == Color{0, 1, 1}; }
    static RecyclingList& List() { return *Handle(World::Find("MobileTreeMenuPanel"))->GetInChildren<RecyclingList>(); }
    static const ModelShowerBase& Shown() { return *Handle(AnatomyManager::Instance().CurrentModelControl()); }

    /// The captions of the marked rows that are in sight.
    std::vector<std::string> MarkedRows() {
        std::vector<std::string> captions;
        // The list hands out its cells, not its rows, so a marked row that is scrolled away is
        // missing from the result.
        for (const ListCell* cell : List().Cells())
            if (cell->Owner().Find("Mark")->IsActive())
                captions.push_back(TextOf(cell->Owner().Name()));
        return captions;
    }
};

TEST_F(Marks, ARowLightsItsMarkerAndAMarkerItsRow) {
    Open();
    EXPECT_FALSE(IsVisible("hp_Iris"));
    Run("click Toggle_标识 \n settle \n click Cell 1 \n settle");
    EXPECT_TRUE(Glows("hp_Iris"));
    EXPECT_FALSE(IsVisible("hot_Pupil"));
    EXPECT_EQ(TextOf("NameCN"), "虹膜\nIris");
    Shot("row");

    // The other way round, from the marker to its row. While multiple choice is off, the new pick
    // puts out the old one.
    Run("click hp_Lens \n settle");
    EXPECT_TRUE(Glows("hp_Lens"));
    EXPECT_FALSE(Glows("hp_Iris"));
    EXPECT_THAT(MarkedRows(), ElementsAre("晶状体"));

    const auto plainIcon = LookOf("hp_Trochlea").mainTexture;
    Run("click Toggle_多选 \n click hp_Trochlea \n settle");
    // Without an icon at the start, the next check would pass for any icon that appears later.
    ASSERT_TRUE(plainIcon);
    EXPECT_NE(LookOf("hp_Trochlea").mainTexture, plainIcon);
    EXPECT_TRUE(Glows("hp_Lens"));

    // The summary takes the menu's place, and the marks go with the menu.
    Run("click NameCN \n settle");
    EXPECT_THAT(TextOf("ContentTextArea"), HasSubstr("纤维软骨环"));
    EXPECT_FALSE(IsVisible("MobileTreeMenuPanel/Image"));
    EXPECT_FALSE(IsVisible("hp_Lens"));
    Shot("summary");
}

TEST_F(Marks, TheHotpointsTakeTheMarksPlaceAndTheirToggleToo) {
    Open();
    const auto isOn = [](std::string_view toggle) { return Handle(World::Find(toggle))->Get<Toggle>()->IsOn(); };
    // Both toggles are clicked, yet one ends up on: the later click switches the earlier toggle
    // off and hides its markers.
    Run("click Toggle_标识 \n settle \n click Toggle_热点 \n settle");
    EXPECT_TRUE(IsVisible("hot_Pupil"));
    EXPECT_FALSE(IsVisible("hp_Iris"));
    EXPECT_FALSE(isOn("Toggle_标识"));
    EXPECT_TRUE(isOn("Toggle_热点"));
    EXPECT_TRUE(IsVisible("Cell 0")) << "the menu stays, with the hotpoints' rows";

    Run("click Toggle_标识 \n settle");
    EXPECT_TRUE(IsVisible("hp_Iris"));
    EXPECT_FALSE(IsVisible("hot_Pupil"));
    EXPECT_FALSE(isOn("Toggle_热点"));
    EXPECT_TRUE(IsVisible("Cell 0"));
}

TEST_F(Marks, AHotpointKeepsItsSizeOnAScaledPart) {
    ModelFolder content = ScaledSmallModel();
    ModelHotPointList table;
    for (const auto& [part, front] : {std::pair{"Left", -0.004f}, {"Right", -0.4f}})
        table.InfoList.push_back(std::make_shared<HotPointInfoList>(
            HotPointInfoList{part,
                             "",
                             {std::make_shared<HotPointInfo>(HotPointInfo{
                                 fmt::format("hot_{}", part), fmt::format("0,0,{}", front), "0,0,-1", "0", "HT"})}}));
    content.AddTable(table_names::HotPoints, table);
    Open(WriteModel(home / "Scaled", std::move(content)));
    Run("click Toggle_热点 \n settle");
    Shot("scaled");

    // The length of the bounds' extent in the world. What counts is the ratio of two of them: a
    // marker that took on its part's scale would push it out of the allowed 0.95 to 1.05.
    const auto size = [](std::string_view marker) {
        return glm::length(Handle(World::Find(marker))->GetInChildren<Renderer>()->WorldBounds().Extent());
    };
    ASSERT_TRUE(IsVisible("hot_Left") && IsVisible("hot_Right"));
    EXPECT_NEAR(size("hot_Left") / size("hot_Right"), 1, 0.05);
    EXPECT_LT(glm::distance(Where("hot_Left"), Where("Left")), 30) << "it stands where it was put";
}

TEST_F(Marks, TheRowsOfAHotpointReachTheHost) {
    Open(SampleEye(), "720x1280");
    const auto host = std::make_shared<NotingHost>();
    SimpleContext::Remove<IHost>();
    SimpleContext::Regist<IHost>(host);

    Run("click Toggle_热点 \n settle \n click hot_Pupil \n settle");
    EXPECT_FALSE(IsVisible("Cell 1"));
    Run("click Cell 0 \n settle");
    EXPECT_THAT(host->calls, IsEmpty());
    Shot("unfolded");

    Run("click Cell 1 \n click Cell 2 \n click Cell 3 \n settle");
    const std::string media = SampleEye() + "/media/";
    EXPECT_THAT(host->calls,
                ElementsAre("HotSpotVideo " + media + "pupil.mp4 瞳孔对光反射",
                            "HotSpotImage " + media + "front.jpg 眼前节的剖面", "HotSpotAudio " + media + "eye.wav"));
    EXPECT_TRUE(Picture::Load(media + "front.jpg"));
}

TEST_F(Marks, AMarkFollowsItsRowAndAModelRowOpensItsModel) {
    Open();
    Run("click Toggle_热点 \n settle \n click Cell 2 \n settle \n click Cell 4 \n settle");
    EXPECT_THAT(MarkedRows(), ElementsAre("上斜肌"));
    Run("click Cell 1 \n settle");
    // Scrolling can give a cell another row. A mark that stuck to its cell would then stand beside
    // the wrong caption.
    List().SetScrollPosition(List().TotalLength());
    Run("settle");
    EXPECT_THAT(MarkedRows(), ElementsAre("上斜肌"));

    Run("click Cell 9 \n settle");
    EXPECT_EQ(Shown().ModelIdentifier(), "EyeMotion");
}

TEST_F(Marks, BadRecordsAreLeftOutAndAnEmptyMenuKeepsTheMarks) {
    ModelFolder content = SmallModel();
    content.files["table_HotPointInfo.dat"] = R"({"InfoList": [{"Id": "Middle", "HotPointInfos": [
        {"Id": "broken", "Position": "0,x", "Forward": "0,0,-1", "Style": "0", "Type": "HT"},
        {"Id": "sound", "Position": "0,0,-0.4", "Forward": "0,0,-1", "Style": "", "Type": "HT"}]}]})";
    content.files["table_ModelMarkInfo.dat"] = R"({"InfoList": []})";
    ExpectError("broken");
    Open(WriteModel(home / "Small", std::move(content)));
    Run("click Toggle_热点 \n settle");
    EXPECT_TRUE(IsVisible("sound"));
    // Asks for the object itself, as a check of visibility would also pass for a marker that was
    // made and hidden.
    EXPECT_FALSE(World::Find("broken"));
}

TEST_F(Marks, AMarkOutOfReachIsLeftOutAndThePenAndTheResetGoOn) {
    const std::string folder = home / "Eye";
    ASSERT_TRUE(Files::Copy(SampleEye(), folder));
    const std::string table = folder + "/table_HotPointInfo.dat";
    std::string text = Files::ReadText(table).value();
    const std::string place = R"("Id":"hp_Sclera","Position":")";
    // The old value runs from behind the searched text to the next quote: in "Position":"0,1,2"
    // that is five characters, which give way to the new place. The searched text must match the
    // table's spacing to the letter.
    const std::size_t start = text.find(place) + place.size();
    // 1e30 still fits a float, whose limit is about 3.4e38, but its square does not. The record
    // can be read as numbers and has to be turned down for its place.
    ASSERT_TRUE(Files::Write(table, text.replace(start, text.find('"', start) - start, "1e30,0,0")));

    Open(folder);
    const Picture opening = Shot("opening");
    Run("click Toggle_标识 \n settle \n click Button_居中 \n settle");
    EXPECT_FALSE(World::Find("hp_Sclera"));
    EXPECT_TRUE(IsVisible("hp_Retina"));
    Run("click Button_画笔 \n until ModelNoteControlBar \n drag 300 200 900 400 6 \n frames 5");
    // The second click on the toggle takes the marks away again. The opening shot was made without
    // them, so they would count as changed pixels.
    Run("click ModelNoteControlBar/Button_关闭 \n until Button_画笔 \n click Toggle_标识 \n click Button_重置 \n "
        "settle");
    EXPECT_LT(ChangedShare(opening, Shot("reset")), 0.01f);
    EXPECT_TRUE(HasLogged(R"("hp_Sclera" on "Sclera" is left out)"));
}

TEST_F(Marks, ALongMenuHasCellsOnlyForTheRowsInSight) {
    Open();
    const auto rows = std::make_shared<TreeMenuDataList>();
    for (int row = 0; row < 2223; ++row)
        rows->InfoList.push_back(std::make_shared<TreeMenuData>(std::to_string(row), fmt::format("第 {} 行", row)));
    ModelMenuMsgControl::Instance().SendMsgBy(rows, {}, nullptr, {});
    Run("settle");
    // Picks the last of the rows 0 to 2222 by its id. MarkedRows sees cells only, so the list must
    // have scrolled down to that row for its caption to be found.
    ModelMenuMsgControl::GetIDByClickModel("2222", true);
    Run("settle");
    EXPECT_THAT(MarkedRows(), ElementsAre("第 2222 行"));
    // Inactive cells count too, so cells that were made and put aside do not escape the limit of
    // 11 for 2223 rows.
    EXPECT_LT(List().Owner().GetAllInChildren<ListCell>(Search::InactiveToo).size(), 12u);
}

TEST_F(Marks, TheSamplesLinksLeadToEveryDisplayKindAndBack) {
    Open();
    std::set<ModelType> kinds;
    // Taken before the loop, as Shown() answers for another model after each Load.
    const auto links = Shown().ModelLinkInfoList;
    for (const auto& link : links->InfoList) {
        const std::string folder = paths::Join(SampleEye(), link->Content);
        const auto preview = Picture::Load(folder + "/model/preview.png");
        ASSERT_TRUE(preview) << folder;
        EXPECT_EQ(preview->GetSize(), Size(800, 522));
        // Takes the pixel at 100, 100 for the background: more than a twentieth of the preview
        // must differ from it.
        EXPECT_LT(ShareOf(*preview, preview->GetPixel(100, 100), 0.15f), 0.95f) << folder;

        AnatomyManager::Instance().Load(folder);
        Run("settle");
        EXPECT_EQ(Shown().ModelIdentifier(), link->Id);
        kinds.insert(Shown().modelType);
        Shot(link->Id);
    }
    // Links of the same kind count once in the set, so seven different kinds have to turn up.
    EXPECT_EQ(kinds.size(), 7u);

    // The way back uses the last model's own link, joined to that model's path and not to the
    // sample's.
    AnatomyManager::Instance().Load(paths::Join(Shown().ModelPath, Shown().ModelLinkInfoList->GetInfo("Eye")->Content));
    Run("settle \n click Toggle_热点 \n settle");
    EXPECT_TRUE(LookOf("hot_Pupil").mainTexture);
}

} // namespace
} // namespace soma::test
