/*
 * Opens each developer tool in a table of cases and checks, at a list of window sizes, that its
 * named windows lie whole on the screen, do not overlap and keep their controls clickable. A case
 * runs in a fixed order: start the program, run the first steps, tap the tool bar buttons, run the
 * closing steps, then measure. Measuring starts with a resize, so the rectangles are read afresh
 * for each size. They come from a window's RectTransform, from a camera's viewport or, for other
 * objects, from comparing two pictures.
 */
#include "drive/Sight.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectMask.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "support/Journey.h"
#include "support/ModelFolders.h"

namespace soma::test {
namespace {

/// A tool, and what brings up its windows: steps, the buttons of the eye's right tool bar with these captions, and more
/// steps. The windows named are then to stand apart and whole, with each of their controls on the screen and clickable.
struct ToolScreen {
    std::string name;
    std::vector<std::string> arguments;
    std::string steps;
    std::vector<std::string> windows;
    std::vector<std::string> tools = {};
    /// After the tools.
    std::string then = {};
    // A case that names no sizes of its own is measured at all six, in this order.
    std::vector<Size> sizes = {{640, 360}, {800, 450}, {360, 640}, {1280, 720}, {720, 1280}, {3840, 2160}};
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const ToolScreen& screen, std::ostream* out) {
    *out << screen.name;
}

class ToolsLayout : public Journey, public testing::WithParamInterface<ToolScreen> {
protected:
    /// Taps the button of the eye's right tool bar that has that caption.
    void Tool(std::string_view caption) {
        // Spaces inside a caption on the screen are dropped before the comparison, so the caption
        // passed in must hold none. A hidden text with the same caption is passed over.
        for (const Text* text : Handle(World::Find("RightToolBar"))->GetAllInChildren<Text>())
            if (strings::Replace(text->text, " ", "") == caption && drive::sight::IsVisible(text->Owner())) {
                // The tap aims at the parent of the text's object, not at the text. A failed
                // ASSERT leaves this method only; the test body goes on with its next tool.
                const auto point = drive::sight::ClickPoint(*text->Owner().Parent());
                ASSERT_TRUE(point) << point.error();
                Run(fmt::format("tap {} {} \n settle", point->x, point->y));
                return;
            }
        FAIL() << "no tool " << caption;
    }

    void ExpectWhole(const ToolScreen& screen) {
        for (const Size& size : screen.sizes) {
            SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
            // The frames and the settle let the layout follow the new size before anything is
            // measured.
            Run(fmt::format("resize {} {} \n frames 3 \n settle", size.x, size.y));
            Shot(fmt::format("{}-{}x{}", screen.name, size.x, size.y));
            // All rectangles are taken before any two are compared, because RectOf may switch
            // objects and cameras off and on and run the program further while it measures.
            std::vector<Rect> rects;
            for (const std::string& name : screen.windows)
                rects.push_back(RectOf(name));
            for (std::size_t i = 0; i < screen.windows.size(); ++i) {
                EXPECT_TRUE(IsOnScreen(rects[i])) << screen.windows[i];
                // With j below i each pair is compared once and no window with itself: three
                // windows give 1-0, 2-0 and 2-1.
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(Overlap(rects[i], rects[j])) << screen.windows[i] << " and " << screen.windows[j];
                // A camera or a 3D object has no RectTransform, so it is held to the two checks
                // above and not searched for controls and words.
                if (SceneObject& window = *Handle(World::Find(screen.windows[i])); window.Get<RectTransform>()) {
                    ExpectControlsReachable(window);
                    ExpectWordsWhole(window);
                }
            }
        }
    }

private:
    /// Of a window, of what a camera draws, or of the pixels that a 3D object changes through the main camera alone,
    /// so that another camera's picture cannot hide it.
    Rect RectOf(const std::string& name) {
        SceneObject& object = *Handle(World::Find(name));
        if (const auto* rect = object.Get<RectTransform>())
            return rect->ScreenRect();
        if (const auto* camera = object.Get<Camera>())
            return camera->PixelRect();
        std::vector<Camera*> others = Camera::All();
        // Cameras that are already disabled leave the list too; otherwise the loop that enables
        // the others again would turn on one that was off before.
        std::erase_if(others, [](const Camera* camera) { return camera == Camera::Main() || !camera->IsEnabled(); });
        for (Camera* camera : others)
            camera->SetEnabled(false);
        // The two pictures may differ in nothing but the object, so the scene comes to rest before
        // each of them.
        Run("settle");
        const Picture with = Shot();
        object.SetActive(false);
        Run("settle");
        const Picture without = Shot();
        object.SetActive(true);
        for (Camera* camera : others)
            camera->SetEnabled(true);
        Run("settle");
        // Starts inside out, so that the first changed pixel sets both corners. The far corner
        // lies one beyond the pixel: a single change at 10, 20 gives a rectangle from 10, 20 to
        // 11, 21.
        Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (int y = 0; y < with.Height(); ++y)
            for (int x = 0; x < with.Width(); ++x)
                if (ColorDistance(with.GetPixel(x, y), without.GetPixel(x, y)) > 0.05f)
                    drawn = {glm::min(drawn.min, Vec2(x, y)), glm::max(drawn.max, Vec2(x + 1, y + 1))};
        return drawn;
    }
    static bool IsOnScreen(const Rect& rect) {
        // Half a pixel absorbs rounding in a scaled layout: a left edge at -0.4 passes, one at
        // -0.6 does not.
        constexpr float Slack = 0.5f;
        return rect.min.x >= -Slack && rect.min.y >= -Slack && rect.max.x <= Screen::Width() + Slack &&
               rect.max.y <= Screen::Height() + Slack;
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        // Two rectangles share an area when the larger min lies below the smaller max on both
        // axes. The comparison is strict, so neighbours that only touch, such as 0 to 100 and 100
        // to 200, do not overlap.
        return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
    }

    /// A word such as "Android" neither spills over what lies beside it nor breaks into letters.
    static void ExpectWordsWhole(SceneObject& window) {
        for (const Text* text : window.GetAllInChildren<Text>()) {
            const std::string plain = text->PlainText();
            // A space or a line break makes the text more than one word, and such text may wrap,
            // so it is not measured.
            const bool isWord = !plain.empty() && std::ranges::all_of(plain, [](char c) { return c > ' '; });
            if (isWord && text->overflow == TextOverflow::Visible && drive::sight::IsVisible(text->Owner()))
                EXPECT_LE(text->PreferredWidth(), RectTransform::Of(text->Owner()).Width() + 1) << plain;
        }
    }

    /// A control in a scrolled list may lie beyond its view; all others are whole on the screen, and a press reaches
    /// each one that can be used.
    static void ExpectControlsReachable(SceneObject& window) {
        for (const Control* control : window.GetAllInChildren<Control>()) {
            SceneObject& object = control->Owner();
            if (!control->IsRunning() || !drive::sight::IsVisible(object))
                continue;
            if (!object.GetInParents<RectMask>())
                EXPECT_TRUE(IsOnScreen(RectTransform::Of(object).ScreenRect())) << object.Path() << " is cut";
            // A disabled control still has to be whole on the screen, but no press needs to reach
            // it.
            if (!control->IsInteractable())
                continue;
            // The search with the default effort runs only when a glance finds no point, and its
            // error is then the one reported.
            auto point = drive::sight::ClickPoint(object, drive::sight::Effort::Glance);
            if (!point)
                point = drive::sight::ClickPoint(object);
            EXPECT_TRUE(point) << point.error();
        }
    }
};

TEST_P(ToolsLayout, EveryWindowIsWholeAndClearAndEveryControlClickableAtEverySize) {
    const ToolScreen& screen = GetParam();
    Start(screen.arguments);
    // The steps are known only at run time, hence fmt::runtime. A {} in them becomes the sample
    // eye; steps without one ignore the argument.
    Run(fmt::format(fmt::runtime(screen.steps), SampleEye()));
    for (const std::string& tool : screen.tools)
        Tool(tool);
    Run(screen.then);
    ExpectWhole(screen);
}

const std::vector<std::string> EditorWindows{"ModelInfoEditorTopBar", "ModelInfoEditorToolBar",
                                             "ModelInfoEditorModelListPanel", "ModelInfoEditorModelInspector"};
const std::string LoadTheEye = "until Toggle_载入模型 \n answer {}/manifest.dat \n click Toggle_载入模型 \n frames 3 "
                               "\n settle \n click Sclera \n settle";
const std::vector<std::string> EyeBars{"RightToolBar/Bar", "ModelLeftControlBar"};

// Takes the list by value, so a shared list such as EyeBars stays as it is and the longer copy is
// returned.
std::vector<std::string> With(std::vector<std::string> windows, std::initializer_list<std::string> more) {
    windows.insert(windows.end(), more);
    return windows;
}

// Test names may hold only letters, digits and underscores, so the name function at the end drops
// the hyphens: eye-tree becomes eyetree. Names must still differ from one another after that.
INSTANTIATE_TEST_SUITE_P(
    , ToolsLayout,
    testing::Values(
        ToolScreen{"eye", {"eye"}, "settle \n click Sclera_4 \n settle", With(EyeBars, {"SelectedObjectWindow"})},
        ToolScreen{"eye-tree",
                   {"eye"},
                   "settle \n click Sclera_4 \n settle \n click Button_目录 \n settle",
                   With(EyeBars, {"SelectedObjectWindow", "ShowObjectTreeMenu"})},
        ToolScreen{"eye-views", {"eye"}, "settle", With(EyeBars, {"ModelViewWindow/Motion/Dialog"}), {"视图"}},
        ToolScreen{"eye-notes", {"eye"}, "settle", {"ModelNoteControlBar", "ColorSizePanel"}, {"标注"}},
        ToolScreen{"eye-pictures", {"eye"}, "settle", {"ImageManagerWindow/Motion/Screen/Dialog"}, {"笔记"}},
        ToolScreen{"eye-shot", {"eye"}, "settle", {"ImageShowWinow"}, {"截屏"}},
        ToolScreen{"eye-saving", {"eye"}, "settle", {"SaveImageWinow"}, {"视图"}, "click Button_添加 \n settle"},
        ToolScreen{"editor", {"editor"}, LoadTheEye, EditorWindows},
        ToolScreen{"editor-config",
                   {"editor"},
                   LoadTheEye + "\n click Toggle_资源配置 \n settle",
                   {"ModelAssetConfigInfoEditorWindow/Dialog"}},
        ToolScreen{"editor-publish",
                   {"editor"},
                   "settle \n click Toggle_发布资源 \n settle",
                   {"PlarformZipWindow/Motion/Screen/Dialog"}},
        ToolScreen{"asset-tool", {"asset-tool"}, LoadTheEye, With(EditorWindows, {"Packages"})},
        ToolScreen{
            "ar-config",
            {"ar-config"},
            "settle",
            {"ARTargetImageToolWindow", "AnatomyModelButton", "SystemToolBar(Clone)", "ButtonPanel", "ToolOpener"}},
        ToolScreen{
            "engine", {"dev", "engine"}, "settle", {"Controls", "Tools", "StatusBar", "Part", "ListWindow", "Model"}},
        ToolScreen{"gadgets", {"dev", "gadgets"}, "settle", {"Tree", "ToolBar", "Post", "Sphere", "PageCamera"}},
        ToolScreen{"flow", {"dev", "flow"}, "settle", {"Controls", "Model"}}),
    [](const testing::TestParamInfo<ToolScreen>& info) { return strings::Replace(info.param.name, "-", ""); });

} // namespace
} // namespace soma::test
