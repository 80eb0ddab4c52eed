/*
 * Checks that the viewer's windows lie whole on the screen and clear of one another at many sizes,
 * and that their controls stay reachable. ViewerLayout holds the measuring: ExpectApart resizes,
 * takes a picture and compares the named windows pair by pair, both for single tests and for the
 * table of screens. ScreenLayout first fills sample paths into a case's arguments and steps,
 * starts the program and runs the steps that bring up the windows. The remaining tests look at one
 * behaviour each, such as the span of upright windows, the top bar or a thumbnail grid.
 */
#include "anatomy/panels/playback/ThumbListController.h"
#include "engine/app/Window.h"
#include "engine/assets/Builtin.h"
#include "engine/io/Folders.h"
#include "engine/render/Renderer.h"
#include "support/Reachable.h"
#include "support/ViewerJourney.h"
#include "ui/UIEventCode.h"
#include "ui/managers/UIManager.h"

namespace soma::test {
namespace {

using namespace anatomy;

/// A desktop, a 4K screen and an upright phone.
const std::vector<Size> UsualSizes{{1280, 720}, {3840, 2160}, {720, 1280}};

// The checks written here use EXPECT, so one run reports each window that is out of place at each
// size instead of stopping at the first.
class ViewerLayout : public ViewerJourney {
protected:
    /// At each size each of them is whole on the screen and clear of the others, and every control is reachable.
    /// The grid of `cell`, when one is named, is spanned by its cells.
    void ExpectApart(const std::vector<std::string>& windows, std::string_view shot,
                     const std::vector<Size>& sizes = EverySize, const std::string& cell = {}) {
        for (const Size& size : sizes) {
            SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
            // Three frames pass so that the layout can follow the new size before the picture and
            // the rectangles are taken.
            Run(fmt::format("resize {} {} \n frames 3", size.x, size.y));
            Shot(fmt::format("{}-{}x{}", shot, size.x, size.y));
            // The list may be empty, as it is for host-ar and library; then this loop does
            // nothing, and the controls and a named cell's grid are still checked.
            for (std::size_t i = 0; i < windows.size(); ++i) {
                const Rect rect = RectOf(windows[i]);
                EXPECT_TRUE(IsOnScreen(rect, size)) << windows[i];
                // Only windows earlier in the list are compared, so each pair comes up once and no
                // window meets itself.
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(Overlap(rect, RectOf(windows[j]))) << windows[i] << " and " << windows[j];
            }
            ExpectControlsReachable(size);
            // The name is that of a cell; the grid to be measured is its parent.
            if (!cell.empty())
                ExpectCellsSpanTheGrid(*Handle(World::Find(cell))->Parent());
        }
    }

    /// Of a window, or of what a 3D object draws.
    static Rect RectOf(const std::string& name) {
        SceneObject& object = *Handle(World::Find(name));
        if (const auto* rect = object.Get<RectTransform>())
            return rect->ScreenRect();
        // Starts inside out, so that the first projected corner sets both ends.
        Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Renderer* renderer : object.GetAllInChildren<Renderer>()) {
            const Bounds bounds = renderer->WorldBounds();
            // The three bits of the number choose max or min on x, y and z: corner 5, binary 101,
            // is max x, min y, max z. All eight are projected, because which of them lies
            // outermost on the screen depends on how the camera stands.
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                 corner & 4 ? bounds.max.z : bounds.min.z);
                // The conversion to Vec2 drops the depth. Since boxes are projected and not
                // shapes, the rectangle can be somewhat larger than what is drawn.
                const Vec2 pixel(Camera::Main()->WorldToScreenPoint(point));
                drawn = {glm::min(drawn.min, pixel), glm::max(drawn.max, pixel)};
            }
        }
        return drawn;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        // The common area has to have a width and a height above zero; windows that share just an
        // edge count as apart.
        return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
    }
};

TEST_F(ViewerLayout, NoWindowCoversAnotherAtAnySize) {
    Open();
    // The name is clicked before the toggle, so the summary has been asked for when the menu comes
    // up.
    Run("click Sclera \n click NameCN \n click Toggle_标识 \n settle");
    EXPECT_FALSE(IsVisible("ContentTextArea")) << "the menu takes the summary's place";
    ExpectApart({"AnatomyModelButton", "Toggle_界面", "Button_画笔", "AnatomyToolBar/Frame", "MobileTreeMenuPanel",
                 "BottomPanel/Scroll View", "ButtonPanel", "NamePanel", "ToolOpener"},
                "marks");
    // The second click on the toggle puts the menu away and the name brings the summary, which is
    // then measured in its turn. The window still has the last size of the call above here.
    Run("click Toggle_标识 \n click NameCN \n settle");
    ExpectApart({"InfoPanel", "ToolOpener", "ButtonPanel", "NamePanel", "Toggle_界面", "Button_画笔",
                 "AnatomyToolBar/Frame", "AnatomyModelButton"},
                "summary");

    // The clip is paused after ten frames, so that it stands still while the window goes through
    // its sizes.
    Run("click Toggle_link Pupil \n settle \n click Toggle_动画 \n frames 10 \n click Button_Pause");
    EXPECT_FALSE(IsVisible("Toggle_拆解")) << "this kind has no part operations";
    ExpectApart({"AnatomyModelButton", "AnatomyToolBar/Frame", "AnimationPlayPanel", "AnimationHeartPlayPanel/Frame",
                 "BottomPanel/Scroll View", "NamePanel"},
                "seek");
}

TEST_F(ViewerLayout, UprightTheBottomWindowsSpanTheScreenAsTheBarsAtTheTopDo) {
    Open();
    Run("click Sclera \n settle");
    for (const Size& size : {Size{1080, 1920}, Size{720, 1280}, Size{360, 640}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        Run(fmt::format("resize {} {} \n frames 3", size.x, size.y));
        // The left edge comes from one window and the right edge from the other, so together they
        // give the span of the top bars. Only the x values are compared below, to within one
        // pixel.
        const Rect top{RectOf("AnatomyModelButton").min, RectOf("SystemToolBar(Clone)").max};
        for (const char* window : {"NamePanel", "ButtonPanel", "BottomPanel/Scroll View"}) {
            EXPECT_NEAR(RectOf(window).min.x, top.min.x, 1) << window;
            EXPECT_NEAR(RectOf(window).max.x, top.max.x, 1) << window;
        }
    }
}

TEST_F(ViewerLayout, TheWindowForChoosingAClipKeepsThePlayBarOutOfReach) {
    Open(Folders::Share() + "/samples/EyeMotion");
    Run("click Toggle_动画 \n until ThumbListPanel \n settle");
    Shot("choosing");
    // Failure is the wanted result here, and its error has to name the collider that lies in the
    // way, so that a button unreachable for some other reason does not pass. The message of the
    // ASSERT is built only when a point was found, so play holds a value there.
    const auto play = drive::sight::ClickPoint("Button_Play");
    ASSERT_FALSE(play) << "the bar is over the window at " << play->x << " " << play->y;
    EXPECT_THAT(play.error(), testing::HasSubstr("ColliderBackground"));
}

/// A build or developer scene, what brings up its windows, and the windows that are then to stand apart. Arguments
/// and steps may name the sample eye as "{}" and the folder of the sample book as "{samples}".
struct Screen {
    std::string name;
    std::vector<std::string> arguments;
    std::string steps;
    std::vector<std::string> windows;
    // Cases that do not name sizes use the three usual ones; those of the viewer's builds below
    // ask for EverySize.
    std::vector<Size> sizes = UsualSizes;
    /// One of the cells of a grid that is to fill its width.
    std::string cell;
};

class ScreenLayout : public ViewerLayout, public testing::WithParamInterface<Screen> {
protected:
    // Because the text goes through fmt, braces that are meant literally, as in the JSON of a host
    // call, must be doubled: {{ comes out as {. Text without placeholders comes back unchanged.
    static std::string Expand(const std::string& text) {
        return fmt::format(fmt::runtime(text), SampleEye(), fmt::arg("samples", Folders::Share() + "/samples"));
    }
};

TEST_P(ScreenLayout, NoWindowCoversAnotherAtAnySize) {
    const Screen& screen = GetParam();
    std::vector<std::string> arguments;
    // The arguments are expanded as well as the steps, since a case may pass a sample folder or a
    // camera picture on the command line.
    std::ranges::transform(screen.arguments, std::back_inserter(arguments), Expand);
    Start(arguments);
    Run(Expand(screen.steps));
    ExpectApart(screen.windows, screen.name, screen.sizes, screen.cell);
}

// Shared by both instantiations. Hyphens are not allowed in test names, so host-marks becomes
// hostmarks.
const auto ScreenName = [](const testing::TestParamInfo<Screen>& info) {
    return strings::Replace(info.param.name, "-", "");
};

const std::vector<std::string> EditorWindows{"ModelInfoEditorTopBar", "ModelInfoEditorToolBar",
                                             "ModelInfoEditorModelListPanel", "ModelInfoEditorModelInspector"};
const std::string LoadTheEye = "until Toggle_载入模型 \n answer {}/manifest.dat \n click Toggle_载入模型 \n frames 3 "
                               "\n settle \n click Sclera \n settle";

// Two instantiations of one suite need different prefixes: this one has none, the one below is
// called Viewer.
INSTANTIATE_TEST_SUITE_P(, ScreenLayout,
                         testing::Values(Screen{"editor", {"editor"}, LoadTheEye, EditorWindows},
                                         Screen{"asset-tool",
                                                {"asset-tool"},
                                                LoadTheEye,
                                                [] {
                                                    // Works on a copy, so that the editor's own case
                                                    // keeps its list without Packages.
                                                    auto windows = EditorWindows;
                                                    windows.push_back("Packages");
                                                    return windows;
                                                }()},
                                         Screen{"engine",
                                                {"dev", "engine"},
                                                "settle",
                                                {"Controls", "Tools", "StatusBar", "Part", "ListWindow"}},
                                         Screen{"gadgets", {"dev", "gadgets"}, "settle", {"Tree", "ToolBar", "Post"}},
                                         Screen{"camera", {"dev", "camera"}, "settle", {"CameraWindow", "ViewCube"}}),
                         ScreenName);

const std::vector<std::string> MarksWindows{"AnatomyModelButton",  "SystemToolBar(Clone)",    "AnatomyToolBar/Frame",
                                            "MobileTreeMenuPanel", "BottomPanel/Scroll View", "NamePanel",
                                            "ToolOpener"};
// After Expand the host receives {"call":"ShowAR"}. The doubled braces must stay, or fmt would
// take the JSON for a placeholder and throw.
const std::string ShowAR = "host {{\"call\":\"ShowAR\"}} \n frames 60 \n settle \n";
// The page of a model without marks, whose 3D view has the menu; the tracker finds it while frames go on.
const std::string OpenTheBook =
    "host {{\"call\":\"ShowAR\"}} \n until Button_AR \n settle \n click Button_AR \n settle \n";
// The last wait is for the item itself and not for a number of frames, so the steps go on as soon
// as the eye has been listed.
const std::string OpenTheLibrary =
    "until InputField \n click InputField \n type samples \n click Button \n until Button_item Eye \n settle \n";

// The viewer's builds with their menus open.
INSTANTIATE_TEST_SUITE_P(
    Viewer, ScreenLayout,
    testing::Values(
        Screen{
            "hotpoints", {"player"}, "until NameCN \n settle \n click Toggle_热点 \n settle", MarksWindows, EverySize},
        Screen{"tools",
               {"player"},
               "until NameCN \n settle \n click Sclera \n click NameCN \n settle \n click Button_工具 \n settle",
               {"AnatomyModelButton", "SystemToolBar(Clone)", "AnatomyToolBar/Frame", "InfoPanel", "ToolPanel",
                "ButtonPanel", "NamePanel"},
               EverySize},
        Screen{"clips",
               {"player", "{samples}/EyeMotion"},
               "until NameCN \n settle \n click Toggle_动画 \n until ThumbListPanel \n settle \n click thumb \n gone "
               "ThumbListPanel \n frames 10 \n click Button_Pause \n settle",
               {"AnatomyModelButton", "AnatomyToolBar/Frame", "AnimationPlayPanel", "MobileTreeMenuPanel",
                "BottomPanel/Scroll View", "NamePanel", "Toggle_界面", "ToolOpener"},
               EverySize},
        Screen{"capture",
               {"player"},
               "until NameCN \n settle \n click Button_画笔 \n settle \n click Button_保存 \n settle",
               {"ImageShowWinow/Button_关闭", "ImageShowWinow/Button_另存为"},
               EverySize},
        Screen{"host-marks",
               {"host"},
               "host {{\"call\":\"ShowModel\",\"args\":[\"{samples}/Eye\"]}} \n settle \n click Sclera \n click "
               "Toggle_标识 \n settle",
               MarksWindows,
               EverySize},
        Screen{"host-3d",
               {"host", "--camera", "{samples}/pages/Fundus.jpg"},
               OpenTheBook + "click Button_目录 \n settle",
               {"AnatomyModelButton", "ARSystemToolBar(Clone)", "AnatomyToolBar/Frame", "MobileTreeMenuPanel",
                "BottomPanel/Scroll View", "NamePanel", "ToolOpener"},
               EverySize},
        Screen{"host-ar", {"host", "--camera", "{samples}/pages/film.mp4"}, ShowAR, {}, EverySize},
        Screen{"library", {"offline"}, OpenTheLibrary, {}, EverySize, "Button_item Eye"},
        Screen{"library-marks",
               {"offline"},
               OpenTheLibrary +
                   "click Button_item Eye \n until NameCN \n settle \n click Sclera \n click Toggle_标识 \n "
                   "settle",
               MarksWindows,
               EverySize}),
    ScreenName);

TEST_F(ViewerLayout, TheTopBarMaximisesRestoresAndQuits) {
    Open();
    ShowWindow("AnatomyTopBar");
    // Two taps on the same spot of the bar act as a double click, which maximises the window; the
    // same pair below restores it.
    Run("frames 2 \n tap 500 20 \n tap 500 20 \n frames 30");
    Shot("top-bar");
    EXPECT_TRUE(Window::IsMaximized());
    // Existing and being visible are asked separately: once maximised, Button_Win exists and
    // Button_Max does not, yet Button_Win is not to be seen.
    EXPECT_TRUE(World::Find("Button_Win") && !World::Find("Button_Max"));
    EXPECT_FALSE(IsVisible("Button_Win") || IsVisible("Button_Min"));
    Run("tap 500 20 \n tap 500 20 \n frames 2");
    EXPECT_FALSE(Window::IsMaximized());
    // The handler is called directly instead of through a click, and the exit code is read right
    // after it with no frame in between.
    Handle(World::Find("AnatomyTopBar"))->FindDescendant("Button_Close")->Get<Button>()->OnClick();
    EXPECT_EQ(Application::ExitCode(), 0);
}

TEST_F(ViewerLayout, TheThumbnailGridHidesTheCellThatHasNoRecord) {
    Open();
    SceneObject& view = SceneObject::Create("Grid", UIManager::Instance().CanvasObject());
    SceneObject& content = SceneObject::Create("Content", &view);
    RectTransform::Of(view);
    RectTransform::Of(content).SetAnchor(Anchor::TopStretch);
    // The object stays inactive while the list is added and its content field is set, so that the
    // list is not active before it has its content.
    view.SetActive(false);
    auto& list = view.Add<RecyclingList>();
    *Fields(list).Find("content")->As<Handle<RectTransform>>() = RectTransform::Of(content);
    view.SetActive(true);

    ThumbListController grid(list, Builtin::Load<Template>("ThumbRow"));
    std::string picked;
    grid.ButtonClickEvent = [&picked](const Any& record) { picked = record.Get<ThumbData>()->Id; };
    // The rows hold two cells each, 0 to 1 and 2 to 3. Record c, with index 2, therefore falls in
    // the left cell of the second row, and the right cell beside it is left without a record.
    for (const char* id : {"a", "b", "c"})
        grid.LoadData({std::make_shared<ThumbData>(ThumbData{id, id, "", "model/small_preview.png", ""})});
    // A click on the left cell of the second row must report the third record, which shows that
    // the row's number is turned into the right index.
    Run("settle \n click Cell 2 to 3/Left");
    Shot("grid");
    EXPECT_EQ(picked, "c");
    // These are rows, not records: three records at two to a row need two.
    EXPECT_EQ(list.Cells().size(), 2u);
    EXPECT_TRUE(IsVisible("Cell 0 to 1/Right"));
    EXPECT_FALSE(IsVisible("Cell 2 to 3/Right"));
}

} // namespace
} // namespace soma::test
