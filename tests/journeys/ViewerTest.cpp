/*
 * Plays whole sessions in the anatomy viewer: it clicks, drags, touches and types as a user would,
 * then checks the camera, the selection, the drawn parts and the share of yellow pixels. Most
 * tests open a model with Start or Open, note the state at the start and compare later states with
 * it, so the steps of a test depend on those before them. Links between models, animation clips
 * and models from a server have tests of their own. The last test runs the player as a separate
 * process, because it checks the exit code and the error output.
 */
#include "anatomy/animation/AnimationViewModel.h"
#include "anatomy/operations/IModelView.h"
#include "camera/CameraManage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "framework/binding/ViewModelBinder.h"
#include "resources/tables/ModelExtensionInfo.h"
#include "support/Framing.h"
#include "support/HttpServer.h"
#include "support/Process.h"
#include "support/SharedAnatomy.h"
#include "support/TempFolder.h"
#include "support/ViewerJourney.h"
#include "ui/UIEventCode.h"

namespace soma::test {
namespace {

using namespace anatomy;
using testing::ElementsAre;
using testing::HasSubstr;

// A share of yellow below this counts as no highlight at all, and one above it as a highlight that
// is there.
constexpr float Trace = 0.0005f;

std::string Sample(std::string_view name) {
    return fmt::format("{}/samples/{}", Folders::Share(), name);
}

// Reads the selection from the view model and not from the screen, so a test can tell which parts
// are picked even where the highlight would not show it. The names keep the order of the view
// model's list.
std::vector<std::string> Selected() {
    std::vector<std::string> names;
    for (const IAnatomyModelView* view : ViewModelBinder::Add<AnatomyViewModel>().CurrentSelectedAnatomyModelViews)
        names.push_back(view->ID());
    return names;
}

TEST_F(ViewerJourney, SelectIsolateXrayFocusUndoAndReset) {
    // The size is fixed because a later step taps a bare pixel position, 300 690, which has to lie
    // inside the window.
    Start({"player", "--size", "1024x720"});
    Run("until WaitPage \n gone WaitPage \n settle");
    const Picture opening = Shot("opening");
    const Vec3 start = Eye();
    EXPECT_FALSE(IsUsable("Button_撤销"));
    EXPECT_FALSE(IsVisible("Button_孤立选择"));

    Run("click Sclera \n settle");
    EXPECT_GT(Yellow("selected"), 0.01f);
    EXPECT_EQ(TextOf("NameCN"), "巩膜\nSclera");
    Run("click Button_孤立选择 \n settle");
    EXPECT_TRUE(IsDrawn("Sclera"));
    EXPECT_FALSE(IsDrawn("Retina"));
    // Both ways back are used in a row; afterwards the parts are drawn again and no highlight is
    // left.
    Run("click Button_撤销 \n click Button_重置 \n settle");
    EXPECT_TRUE(IsDrawn("Retina"));
    EXPECT_LT(Yellow(), Trace);

    // Both taps go to the same pixel instead of naming a part. The first picks what lies in front
    // there, the x-ray button makes it transparent, and the second tap passes through it to the
    // Choroid behind.
    const Vec2 retina = Where("Retina");
    const std::string tap = fmt::format("frames 20 \n tap {} {}", retina.x, retina.y);
    Run(tap + "\n click Button_透明选择 \n" + tap + "\n settle");
    Shot("xray");
    EXPECT_THAT(Selected(), ElementsAre("Choroid"));

    Run("click Lens \n click Button_居中 \n settle");
    // Centring has to bring the camera clearly nearer to the lens: from a distance of 10 it must
    // end below 8.
    EXPECT_LT(glm::distance(Eye(), Part("Lens").Position()), 0.8f * glm::distance(start, Part("Lens").Position()));
    Run("click Button_重置 \n tap 300 690 \n settle");
    // The position and the picture are both compared, since a camera that is back in place would
    // not reveal a part still hidden or tinted.
    EXPECT_THAT(Eye(), Near(start, 0.01));
    EXPECT_LT(ChangedShare(opening, Shot()), 0.01f);
}

TEST_F(ViewerJourney, CentringOnAHiddenPartFramesTheWholeModel) {
    Open();
    // With nothing picked the button frames the whole model.
    Run("click Button_居中 \n settle");
    const float whole = ModelShare();
    // The lens is hidden right after it was picked, so centring finds a part that is not drawn.
    // The share of the whole model is measured again; the factor 0.8 leaves room for the missing
    // lens.
    Run("click Button_重置 \n settle \n click Lens \n click Button_隐藏选择 \n click Button_居中 \n settle");
    EXPECT_FALSE(IsDrawn("Lens"));
    EXPECT_GT(ModelShare("centred"), 0.8f * whole);
}

class OpeningView : public ViewerJourney, public testing::WithParamInterface<const char*> {};

TEST_P(OpeningView, FramesTheModelClearOfThePanels) {
    ModelFolder cube = SmallModel();
    // Leaves the model with its second node alone. The braces copy that node before the list is
    // replaced, so it is not lost in the assignment.
    cube.model.nodes = {cube.model.nodes[1]};
    Start({"player", WriteModel(home / "Cube", cube), "--size", GetParam()});
    Run("until NameCN \n settle");
    Shot("opened");
    const Framing framing = Framing::Of(*Handle(anatomy::ShownModel()->Root));
    // The two checks belong together: a tiny model would be clear of the panels, and a huge one
    // would fill the view but run beneath them.
    EXPECT_GT(framing.Share(), 0.4f) << "it is no speck";
    EXPECT_EQ(framing.Covered(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OpeningView, testing::Values("1280x720", "800x450", "640x360", "360x640"),
                         [](const auto& size) { return std::string(size.param); });

TEST_F(ViewerJourney, TheRealHeartIsPickedNamedHiddenIsolatedXrayedInvertedAndBroughtBack) {
    // Without the packed model the test is skipped, not failed.
    const auto heart = PackedHeart();
    if (!heart)
        GTEST_SKIP() << "the real models are not here";
    Open(*heart);
    // The middle of the 1024 x 720 window, where a part of the heart is expected.
    const std::string pick = "tap 512 360 \n settle";
    Run(pick);
    ASSERT_EQ(Selected().size(), 1u);
    // No part name is written into the test: whatever the tap picks is the part that the later
    // steps hide, isolate and look for.
    const std::string part = Selected().front();
    EXPECT_GT(Yellow("selected"), Trace);
    EXPECT_THAT(TextOf("NameCN"), HasSubstr("\n"));
    Run("click Button_隐藏选择");
    EXPECT_FALSE(IsDrawn(part));
    Run("click Button_撤销 \n settle");
    EXPECT_TRUE(IsDrawn(part));
    EXPECT_LT(Yellow(), Trace);

    // A reference to the view model's own list, so the counts below follow the current state of
    // the parts and not a copy made here.
    const auto& parts = ViewModelBinder::Add<AnatomyViewModel>().CurrentAnatomyModelViews;
    const auto count = [&parts](auto test) { return std::ranges::count_if(parts, test); };
    // Hidden and x-rayed are read from different places: a part is drawn while its transform is
    // not collapsed, and x-rayed while its view is not opaque.
    const auto isDrawn = [](const IAnatomyModelView* view) { return !view->Trans()->IsCollapsed(); };
    const auto isXrayed = [](const IAnatomyModelView* view) { return !view->OpaqueState(); };
    Run(pick + "\n click Button_孤立选择 \n settle");
    EXPECT_EQ(count(isDrawn), 1);
    Run("click Button_重置 \n settle \n" + pick + "\n click Button_透明其他 \n settle");
    Shot("xray");
    // All parts but the picked one turn transparent: of 100 parts, 99. The cast is there because
    // count_if returns a signed number.
    EXPECT_EQ(count(isXrayed), static_cast<std::ptrdiff_t>(parts.Count()) - 1);
    EXPECT_TRUE(IsDrawn(part));
    Run("click Button_撤销 \n settle");
    EXPECT_EQ(count(isXrayed), 0);
    // The steps before cleared the selection, so the part is picked again; inverting then has to
    // select all the others.
    Run(pick + "\n click Button_反选其他 \n settle");
    EXPECT_EQ(std::ssize(Selected()), static_cast<std::ptrdiff_t>(parts.Count()) - 1);
    Run("click Button_重置 \n settle");
    EXPECT_EQ(count(isDrawn), static_cast<std::ptrdiff_t>(parts.Count()));
    EXPECT_LT(Yellow(), Trace);
}

TEST_F(ViewerJourney, TakingApartMultipleSelectionAndClickToHide) {
    Open();
    // Kept for the whole test: the part must come back to this place after undo, and the camera
    // must not move while parts are dragged.
    const Vec3 camera = Eye(), place = Part("Lens").Position();
    Run("click Toggle_拆解");
    // In this mode a drag that begins on a part moves the part, so the camera has to stay where it
    // was.
    Drag(Where("Lens"), Where("Lens") + Vec2(150, -60));
    Run("settle");
    Shot("apart");
    EXPECT_GT(glm::distance(Part("Lens").Position(), place), 0.3f);
    EXPECT_THAT(Eye(), Near(camera));
    Run("click Button_撤销");
    EXPECT_THAT(Part("Lens").Position(), Near(place));

    // Lets the part go over the name panel instead of over the model. The undo takes the move back
    // and the mode is switched off, so the next drag belongs to the camera alone.
    Drag(Where("Lens"), Where("NameCN"));
    Run("click Button_撤销 \n click Toggle_拆解");
    Drag({100, 400}, {200, 400});
    Run("settle");
    EXPECT_GT(glm::distance(Eye(), camera), 1) << "a release over a panel must not leave the camera locked";

    // With multiple selection on, the second click on Sclera takes it out again, so Retina alone
    // is left and the name panel shows its name.
    Run("click Button_重置 \n settle \n click Toggle_多选 \n click Sclera \n click Retina \n click Sclera \n settle");
    EXPECT_THAT(Selected(), ElementsAre("Retina"));
    EXPECT_GT(Yellow("multiple"), Trace);
    EXPECT_EQ(TextOf("NameCN"), "视网膜\nRetina");
    EXPECT_TRUE(IsVisible("Button_孤立选择"));
    // In this mode the click on the part is enough to hide it; no button follows.
    Run("click Toggle_隐藏 \n click Lens");
    EXPECT_FALSE(IsDrawn("Lens"));
}

TEST_F(ViewerJourney, AFingerTakesAPartApartAndTheCameraHoldsStillUntilTheLastFingerLifts) {
    Open();
    const Vec3 camera = Eye(), place = Part("Sclera").Position();
    Run("click Toggle_拆解");
    // The first finger covers this way in two moves, with the second finger coming and going
    // between them.
    const Vec2 from = Where("Sclera"), to = from + Vec2(200, -100);
    // A second finger comes and goes while the first drags, as a hand on a board does.
    Run(fmt::format("finger 0 began {} {} \n finger 0 moved {} {}", from.x, from.y, from.x + 100, from.y - 50));
    // Were the second finger passed on to the camera, the view would turn or zoom here, and the
    // comparison of the camera below would fail.
    Run("finger 1 began 150 500 \n finger 1 moved 250 450 \n finger 1 moved 350 400 \n finger 1 ended 350 400");
    Run(fmt::format("finger 0 moved {0} {1} \n finger 0 ended {0} {1} \n settle", to.x, to.y));
    Shot("apart by finger");
    EXPECT_GT(glm::distance(Part("Sclera").Position(), place), 0.3f);
    EXPECT_THAT(Eye(), Near(camera));
    Run("click Button_撤销 \n settle");
    EXPECT_THAT(Part("Sclera").Position(), Near(place));
    EXPECT_THAT(Eye(), Near(camera));

    // The same swipe is used after both endings, a finger lifted and a finger cancelled. It begins
    // beside the model, so it moves the camera and not a part.
    const std::string swipe = "fingers 1 100 400 100 0 5 \n settle";
    Run(swipe);
    EXPECT_GT(glm::distance(Eye(), camera), 1) << "the camera is free again once the fingers have lifted";
    // Measured anew, because the first swipe has turned the camera and the position of the sclera
    // on the screen has changed with it.
    const Vec3 turned = Eye();
    const Vec2 sclera = Where("Sclera");
    Run(fmt::format("finger 0 began {0} {1} \n finger 0 cancelled {0} {1} \n {2}", sclera.x, sclera.y, swipe));
    EXPECT_GT(glm::distance(Eye(), turned), 1) << "and once the system has taken a finger away";
}

TEST_F(ViewerJourney, AFingerThatRestsForSecondsNoLongerShutsOutTheMouse) {
    Open();
    // Asks the toggle itself whether the click on it was taken or dropped.
    const auto takesApart = [] { return Handle(World::Find("Toggle_拆解"))->Get<Toggle>()->IsOn(); };
    // Held still, as a palm on a board whose lift is never told. While it is fresh the mouse may be its echo.
    Run("finger 0 began 100 400 \n frames 30 \n click Toggle_拆解 \n settle");
    EXPECT_FALSE(takesApart());
    // The finger has not moved since it went down. After the first 30 frames the click was still
    // dropped; with 90 more the mouse counts.
    Run("frames 90 \n click Toggle_拆解 \n settle");
    EXPECT_TRUE(takesApart());

    // The mouse is the one pointer then, and the finger's late end changes nothing.
    const CameraBasicData before = CameraManage::Instance().GetCameraData().value();
    Run("finger 0 moved 300 500 \n finger 0 ended 300 500 \n drag 100 400 200 400 5 \n settle");
    const CameraBasicData after = CameraManage::Instance().GetCameraData().value();
    // The drag covers 100 pixels to the right and turns the view by 50, half a unit for each
    // pixel. A pan would move the position as well, which the next check rules out.
    EXPECT_NEAR(after.InitAngle.x - before.InitAngle.x, 50, 1) << "a turn, not a pan with two pointers";
    EXPECT_THAT(after.Position, Near(before.Position));
}

TEST_F(ViewerJourney, AModelOpensWithOneViewHoweverItWasOpened) {
    Open();
    const Vec3 direct = Eye();
    const Picture opened = Shot("opened");
    // The strip is there when the eye comes back to it from another model, and not yet when it is opened first.
    Run("click Toggle_link Pupil \n settle \n click Toggle_link Eye \n settle");
    EXPECT_THAT(Eye(), Near(direct, 0.01));
    EXPECT_LT(ChangedShare(opened, Shot("from the strip")), 0.01f);
    // The reset must lead to the opening view and not to the one that centring on the lens has
    // just made.
    Run("click Lens \n click Button_居中 \n settle \n click Button_重置 \n settle");
    EXPECT_THAT(Eye(), Near(direct, 0.01));
    // Back from a model of its own, which was framed in the meantime.
    Run("click Toggle_link EyeFront \n settle \n click Button_back \n settle");
    EXPECT_THAT(Eye(), Near(direct, 0.01));
}

TEST_F(ViewerJourney, ASubModelOpensGoesBackAndABrokenLinkLeavesTheParentUsable) {
    // Only the eye's own folder is copied. A link to a folder beside it, such as Pupil, therefore
    // leads nowhere, which the last steps of this test rely on.
    const std::string folder = home.Path() + "/library/Eye";
    ASSERT_TRUE(Files::Copy(Sample("Eye"), folder));
    Open(folder);
    // Counts the objects called Marker below the root of the shown model, looking the model up
    // again at each call because it is replaced when a link is followed.
    const auto markers = [] { return std::ranges::count(ShownModel()->Root->Subtree(), "Marker", &SceneObject::Name); };
    const auto markersAtFirst = markers();
    Run("click Lens \n click Button_隐藏选择");
    // Two rounds, because markers left over from a visit would make the count grow. The lens was
    // hidden before the first one, so seeing it drawn shows that the parent comes back with its
    // parts shown.
    for (int visit = 0; visit < 2; ++visit) {
        Run("click Toggle_link EyeFront \n settle");
        EXPECT_EQ(ShownIdentifier(), "EyeFront");
        Run("click Button_back \n settle");
        EXPECT_EQ(ShownIdentifier(), "Eye");
        EXPECT_TRUE(IsDrawn("Lens"));
        EXPECT_EQ(markers(), markersAtFirst);
    }

    // The expectation is set before the click that causes the error. Picking a part afterwards
    // shows that the parent is still open and answers.
    ExpectError("");
    Run("click Toggle_link Pupil \n settle \n click Retina");
    EXPECT_EQ(TextOf("NameCN"), "视网膜\nRetina");
}

TEST_F(ViewerJourney, AModelFromAServerLinksOnlyToFoldersOnThatServer) {
    // One folder is given to the server, the other stays on this machine.
    const TempFolder library, local;
    ASSERT_TRUE(Files::Copy(paths::Join(Folders::Share(), "samples"), library.Path()));
    // The folder really exists and holds a model, so its link cannot be missing merely because
    // there is nothing to open.
    ASSERT_TRUE(Files::Copy(Sample("Pupil"), local / "LocalOnly"));
    const std::string table = std::string("Eye/") + table_names::Links + table_names::Extension;
    auto links = FromJson<ModelExtensionInfoList>(library.Read(table)).value();
    // One row names a folder on this machine by its full path, the other climbs with .. above the
    // folder that is served.
    const std::pair<std::string, std::string> added[] = {{"LocalOnly", local / "LocalOnly"},
                                                         {"Away", "../../../Away/Pupil"}};
    for (const auto& [id, content] : added) {
        // Each new row is a copy of the last one, so its other fields stay as in a valid row. The
        // copy is finished before emplace_back can move the list's memory.
        auto& row = *links.InfoList.emplace_back(std::make_shared<ModelExtensionInfo>(*links.InfoList.back()));
        row.Id = id;
        row.Content = content;
    }
    // The changed table has to be in place before the model is opened, as the links are read from
    // it.
    library.Write(table, ToJson(links));

    const HttpServer server(library.Path());
    Open(server.Address("Eye"));
    EXPECT_FALSE(IsVisible("Toggle_link LocalOnly"));
    EXPECT_FALSE(IsVisible("Toggle_link Away"));
    EXPECT_TRUE(HasLogged("\"LocalOnly\" names \"" + local / "LocalOnly"));
    Run("click Toggle_link Pupil \n settle");
    EXPECT_EQ(ShownIdentifier(), "Pupil");
    // An ordinary link still works, and the request shows that its model came from the server and
    // not from a local folder.
    EXPECT_THAT(server.Requests(), testing::Contains("/Pupil/Config.dat"));
}

TEST_F(ViewerJourney, TheMenuComesBackAfterTheSummaryHasClosedIt) {
    Open();
    // The summary opened by the name closes the menu, so its first cell can no longer be seen.
    // Afterwards another toggle than the first one has to bring it back.
    Run("click Toggle_标识 \n settle \n click Cell 0 \n click NameCN \n settle");
    EXPECT_FALSE(IsVisible("Cell 0"));
    Run("click Button_CloseInfo \n click Toggle_热点 \n settle");
    EXPECT_TRUE(IsVisible("Cell 0"));
}

TEST_F(ViewerJourney, TheToolButtonOpensTheSettingsAndTheHelpAndComesBackWhenTheyClose) {
    Open();
    // The windows open and close over several frames, so the steps wait with until and gone
    // instead of counting frames.
    Run("click Button_工具 \n settle \n click Button_设置 \n until SystemSetWindow \n click Button_close");
    EXPECT_FALSE(IsVisible("Button_工具"));
    Run("gone SystemSetWindow \n click Button_Help \n until HelpWindow \n click Button_关闭 \n gone HelpWindow");
    // There is no EXPECT after this line; waiting for the button to return is itself the check.
    Run("click Button_工具关闭 \n until Button_工具");
}

TEST_F(ViewerJourney, ThumbnailsOfLinksAndClipsFollowTheSizeOfTheWindow) {
    Open(Sample("EyeMotion"));
    Run("click Toggle_动画 \n until ThumbListPanel \n settle");
    const std::string thumbnails[] = {"Toggle_link Pupil", "ThumbItem Gaze"};
    const auto pixels = [&] {
        std::vector<long> held;
        // The command answers with text. An answer that is not a number becomes -1, which the
        // ASSERT below turns down.
        for (const std::string& thumbnail : thumbnails)
            held.push_back(strings::Parse<long>(strings::Trim(Run("pixels " + thumbnail))).value_or(-1));
        return held;
    };
    const std::vector<long> small = pixels();
    // Of the same shape, three times as wide and high.
    Run("resize 3072 2160 \n settle");
    const std::vector<long> large = pixels();
    Run("resize 1024 720 \n settle");
    const std::vector<long> again = pixels();
    for (std::size_t i = 0; i < std::size(thumbnails); ++i) {
        ASSERT_GT(small[i], 0) << thumbnails[i];
        // Three times the width and height would be nine times the pixels; more than four times is
        // asked for. Starting at 10000, the large one must exceed 40000, and the one after
        // shrinking must stay below 15000.
        EXPECT_GT(large[i], 4 * small[i]) << thumbnails[i] << " after the window grows";
        EXPECT_LT(again[i], small[i] * 3 / 2) << thumbnails[i] << " after the window shrinks again";
    }
}

TEST_F(ViewerJourney, ClipsAreChosenPlayedPausedSoughtAndClosed) {
    Open(Sample("EyeMotion"));
    const auto& playback = ViewModelBinder::Add<AnimationViewModel>();
    // The pose before any clip has run; closing the player has to bring the lens back to it.
    const Vec3 rest = Part("Lens").Position(), camera = Eye();
    Run("click Toggle_动画 \n until ThumbListPanel \n settle");
    EXPECT_FALSE(IsVisible("Button_Pause"));
    EXPECT_FALSE(IsVisible("Cell 3"));
    Shot("thumbnails");
    Run("click thumb \n gone ThumbListPanel");
    EXPECT_TRUE(playback.IsAnimationPlay.Value());
    // Plays for twenty frames before the pause, so that the seek value has left zero.
    Run("click Cell 2 \n frames 20 \n click Button_Pause \n settle");
    EXPECT_GT(playback.AnimSeekValue.Value(), 0);

    const Rect slider = RectTransform::Of(*World::Find("AnimationPlayPanel/Slider")).ScreenRect();
    // Lerp gives the point a quarter of the way along: for a slider from 200 to 600 that is 300.
    // The height stays that of the slider's own click point.
    Drag(Where("Slider"), {Lerp(slider.min.x, slider.max.x, 0.25f), Where("Slider").y});
    Run("settle");
    Shot("sought");
    const Vec3 held = Part("Lens").Position();
    // Lets time pass while the clip is paused. The place of the lens is then compared exactly and
    // not with Near, since a paused clip must not move it at all.
    Run("frames 20");
    EXPECT_NEAR(playback.AnimInvertSeekValue.Value(), 0.25, 0.05);
    EXPECT_NE(held, rest);
    EXPECT_EQ(Part("Lens").Position(), held);
    EXPECT_THAT(Eye(), Near(camera));

    Run("click Toggle_动画 \n settle");
    EXPECT_FALSE(IsVisible("AnimationPlayPanel"));
    EXPECT_THAT(Part("Lens").Position(), Near(rest));
}

TEST_F(ViewerJourney, EachOtherKindOpensFromItsLinkAndAnswersClicksInItsOwnWay) {
    Open();
    // One check covers both: neither the name nor the reset button may be seen while the interface
    // is hidden. A second click brings it back before the first link is opened.
    Run("click Toggle_界面 \n settle");
    EXPECT_FALSE(IsVisible("NameCN") || IsVisible("Button_重置"));
    // Each kind keeps the camera's reset and centre.
    const auto resetAndCentre = [this] {
        const Vec3 home = Eye();
        // Moves the camera away first; otherwise centring and resetting would have nothing to
        // change and both checks would mean little.
        Run("drag 600 200 700 260 5 \n wheel -4 \n settle");
        const Vec3 away = Eye();
        Run("click Button_居中 \n settle");
        EXPECT_GT(glm::distance(Eye(), away), 0.1f);
        Run("click Button_重置 \n settle");
        EXPECT_THAT(Eye(), Near(home, 0.01));
    };
    Run("click Toggle_界面 \n click Toggle_link Pupil \n settle");
    resetAndCentre();
    Run("click Toggle_动画 \n until AnimationHeartPlayPanel \n frames 10");
    Shot("pupil");

    // A link to follow, the part to click in the model it opens, and what that click brings: a
    // yellow tint, the buttons for part operations, or neither.
    struct Kind {
        std::string link, part;
        bool tints, offersOperations;
    };
    // Each link is followed from the model opened just before, with no way back in between, so the
    // strip has to offer these links in each kind.
    for (const Kind& kind : {Kind{"Lens", "CiliaryBody", false, false}, Kind{"Fundus", "Retina", true, false},
                             Kind{"EyeMuscles", "Sclera", false, true}, Kind{"EyeCoats", "Choroid", false, false}}) {
        SCOPED_TRACE(kind.link);
        Run(fmt::format("click Toggle_link {} \n settle \n click {} \n settle", kind.link, kind.part));
        EXPECT_EQ(ShownIdentifier(), kind.link);
        EXPECT_FALSE(IsVisible("AnimationHeartPlayPanel"));
        // Compares the answers with the table in both directions, so a tint or a button that
        // appears where none belongs fails as well.
        EXPECT_EQ(Yellow(kind.link) > Trace, kind.tints);
        EXPECT_EQ(IsVisible("Button_孤立选择"), kind.offersOperations);
        EXPECT_EQ(IsVisible("Toggle_拆解"), kind.offersOperations);
        resetAndCentre();
    }
}

TEST_F(ViewerJourney, AFolderThatCannotBeOpenedEndsThePlayerWithOneLine) {
    // A process of its own is needed, because the player ends here and its exit code and error
    // output are what is checked.
    const ProcessResult ended = RunAfresh({"player", "/no/such/model"}, "frames 5");
    EXPECT_EQ(ended.exitCode, 1);
    EXPECT_THAT(ended.err, testing::StartsWith("error: cannot open \"/no/such/model\": there is no such folder\n"));

    // A record that is no file, and a package sealed with a password, each say so once; what follows from it, such as
    // the package seeming to lack its files, is not told.
    const TempFolder folder;
    // The folder's path reaches the script as $0, so it needs no quoting of its own. The commands
    // are joined with &&, so the first one that fails gives an exit code other than 0 and stops
    // the test.
    ASSERT_EQ(Process({"sh", "-c",
                       R"(cd "$0" && mkdir fifo heart && mkfifo fifo/Config.dat && echo x > heart/Config.dat &&
                          echo x > heart/encode && echo x > heart/manifest.dat && zip -qr -P secret sealed.zip heart)",
                       folder.Path()})
                  .Wait()
                  .exitCode,
              0);
    // The part after the exclamation mark is a path inside the package; without it the package
    // itself is named, and the reason is a different one.
    const std::pair<std::string, std::string> cases[] = {
        {folder / "fifo", "its Config.dat is not a regular file"},
        {folder / "sealed.zip!/heart", "sealed packages are not read"},
        {folder / "sealed.zip", "it is a package, which soma asset-tool opens"},
    };
    for (const auto& [model, reason] : cases) {
        const ProcessResult refused = RunAfresh({"player", model}, "frames 5");
        EXPECT_EQ(refused.exitCode, 1) << model;
        auto errors = strings::Split(refused.err, '\n');
        // Only lines that report an error are judged; other output is left out of the count.
        std::erase_if(errors, [](const std::string& line) { return !line.starts_with("error: "); });
        // Exactly one line has to give the reason: none would leave the user without it, and two
        // would repeat it.
        EXPECT_EQ(std::ranges::count_if(errors, [&](const std::string& line) { return line.contains(reason); }), 1)
            << refused.err;
        EXPECT_THAT(errors, testing::Each(testing::AnyOf(HasSubstr(reason), testing::StartsWith("error: cannot open"))))
            << refused.err;
    }
}

} // namespace
} // namespace soma::test
