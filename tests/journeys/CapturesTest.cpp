/*
 * Exercises the media menu from the outside: captures and their gallery, the picture preview, text
 * notes and the texture canvas. Cases steer it with scripted steps, then look at the scene, at the
 * note list or at the files in the writable folder. Positions in steps count from the top left of
 * a 1280 by 720 screen unless a case resizes it. Windows open and close over several frames, so
 * the scripts wait with until, gone or settle before they touch or measure a control.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/render/Texture.h"
#include "media/captures/ImageInfo.h"
#include "media/notes/NoteController.h"
#include "support/Journey.h"
#include "support/Near.h"
#include "ui/UIEventCode.h"

namespace soma::test {
namespace {

struct MediaMenu : Journey {
    MediaMenu() {
        Start({"dev", "media"});
        Run("until MediaMenu \n settle");
    }

    // The select-all replaces whatever name the field already holds. It does not wait for the
    // window to close, since a capture that fails leaves it open; callers that expect success wait
    // themselves.
    void Capture(std::string_view name) {
        Run(fmt::format("click Capture \n until Button-确定 \n settle \n click InputField \n key ctrl+a \n type {} \n"
                        "click Button-确定",
                        name));
    }
    // Content has one child besides the cells, so three children mean two captures.
    static int CellCount() { return World::Find("Thumbs/Viewport/Content")->ChildCount() - 1; }
    static std::string Cell(std::string_view control) { return fmt::format("ThumbImagePanel(Clone)/{}", control); }
};

TEST_F(MediaMenu, CapturesAreNamedListedRenamedAndDeletedAndSurviveARestart) {
    for (const char* name : {"甲", "乙"}) {
        Capture(name);
        Run("gone SaveImageWinow");
    }
    const std::string open = "click Gallery \n settle \n";
    // The deletion is made in edit mode and not saved, so the cells vanish from view but are back
    // once the gallery is reopened.
    Run(open + "click Button_编辑 \n click Toggle_全选 \n click Button_删除");
    EXPECT_EQ(CellCount(), 0);
    Run("click Button_关闭 \n gone ImageManagerWindow \n" + open);
    EXPECT_EQ(CellCount(), 2);

    // The picture opens above the gallery.
    Run(fmt::format("click {} \n settle \n click ImageShowWinow/Button_关闭", Cell("Button_Preview")));
    Run(fmt::format("click Button_编辑 \n click {} \n click Button_删除", Cell("Button_Selected")));
    EXPECT_EQ(TextOf(Cell("InputField")), "乙");
    Run(fmt::format("click {} \n key ctrl+a \n type 角膜 \n click Button_保存 \n settle", Cell("InputField")));
    Shot("gallery");
    EXPECT_EQ(Files::List(Folders::Writable() + "/ScreenShot")->size(), 3u);

    // A second process can know the new name only from what was stored.
    const auto restarted = RunAfresh({"dev", "media"}, "until MediaMenu \n" + open + "text " + Cell("InputField"));
    EXPECT_EQ(restarted.out, "角膜\n");
}

TEST_F(MediaMenu, ACaptureThatCannotBeWrittenKeepsItsWindowOpen) {
    // With its folder gone the capture has nowhere to be written.
    ASSERT_TRUE(Files::RemoveAll(Folders::Writable() + "/ScreenShot"));
    ExpectError("创建ScreenShotData失败");
    Capture("甲");
    Run("until Toast");
    EXPECT_EQ(TextOf("Toast/Text"), "保存失败");
    EXPECT_TRUE(IsVisible("Button-确定"));
}

TEST_F(MediaMenu, APictureZoomsAndDragsWithinItsLimits) {
    const std::string wide = home.Path() + "/wide.png", tall = home.Path() + "/tall.png";
    ASSERT_TRUE(Picture({400, 200}, PixelFormat::RGB24, colors::Red).Save(wide));
    ASSERT_TRUE(Picture({200, 400}, PixelFormat::RGB24, colors::Blue).Save(tall));
    // Looks the picture up on each call, because showing another one may replace the object.
    const auto size = [] { return World::Find("Area/Picture")->Get<RectTransform>()->SizeDelta(); };

    ShowWindow("ImagePreviewPage", ImageInfo{{"角膜", wide}});
    Run("until Area/Picture \n hover Area/Picture \n wheel 1");
    EXPECT_EQ(TextOf("Header/Name"), "角膜");
    EXPECT_EQ(size(), Vec2(360, 180));
    Run("wheel 99");
    Shot("zoomed");
    // The long side stops at 850 and at 170, which is 2.5 and 0.5 times the 340 that the tall
    // picture has unzoomed below. The ratio of 2 to 1 holds throughout.
    EXPECT_EQ(size(), Vec2(850, 425));
    const Vec2 before = Where("Area/Picture");
    Run("drag 640 400 840 400 20");
    EXPECT_NEAR(Where("Area/Picture").x, before.x + 200, 20);
    Run("wheel -99");
    EXPECT_EQ(size(), Vec2(170, 85));

    // A bare path carries no name, so the header is empty. The second call follows at once, and
    // its picture is the one that must remain.
    ShowWindow("ImagePreviewPage", wide);
    ShowWindow("ImagePreviewPage", tall);
    Run("settle");
    EXPECT_EQ(TextOf("Header/Name"), "");
    EXPECT_EQ(size(), Vec2(170, 340));
    Run("resize 720 1280 \n settle");
    Shot("upright");
    Run("click Button_Close \n gone ImagePreviewPage");
}

TEST_F(MediaMenu, AHugePictureIsFirstSeenWholeAndHoldsNoMorePixelsThanTheScreen) {
    const std::string huge = home.Path() + "/huge.jpg";
    ASSERT_TRUE(Picture({6000, 4000}, PixelFormat::RGB24, colors::Green).Save(huge));
    for (const Size& screen : {Size(1280, 720), Size(3840, 2160)}) {
        Run(fmt::format("resize {} {} \n settle", screen.x, screen.y));
        ShowWindow("ImagePreviewPage", ImageInfo{{"照片", huge}});
        Run("until Area/Picture \n settle");
        const SceneObject& picture = *World::Find("Area/Picture");
        const Rect shown = picture.Get<RectTransform>()->ScreenRect();
        const Rect area = picture.Parent()->Get<RectTransform>()->ScreenRect();
        // A rectangle equals its intersection with the area only if it lies wholly inside.
        EXPECT_EQ(shown.Intersection(area), shown);
        EXPECT_LT(std::max(shown.Width() / area.Width(), shown.Height() / area.Height()), 0.86);
        // The picture is 3 to 2, so the texture is 1080 by 720 on the small screen and 3240 by
        // 2160 on the large one, instead of 6000 by 4000.
        EXPECT_EQ(picture.Get<Image>()->sprite->texture->GetSize(), Size(screen.y * 3 / 2, screen.y));
        Shot(fmt::format("huge {}", screen.x));
        Run("click Button_Close \n gone ImagePreviewPage");
    }
}

TEST_F(MediaMenu, TextNotesArePinnedDraggedAndDroppedWhenEmpty) {
    // A reference to the live list, so the later checks see notes come and go.
    const auto& notes = NoteController::Instance().noteList;
    Run("click TextNotes \n tap 200 100 \n type 角膜");
    // The panel's middle lies 126 pixels right of the tap and 60 below it.
    EXPECT_LT(glm::distance(Where("ModelNotePanel(Clone)"), Vec2(326, 160)), 2);
    Run("drag 300 180 300 680 5");
    // 160 plus the 500 pixels of the drag.
    EXPECT_NEAR(Where("ModelNotePanel(Clone)").y, 660, 2);

    // The first tap only lets go of the note that was dragged.
    Run("tap 900 100");
    EXPECT_EQ(notes.size(), 1u);
    Run("tap 900 300");
    // A space and an ideographic space: text that is blank without being empty must also count as
    // no note when editing ends.
    Handle(EventSystem::Selected())->Get<InputField>()->SetValue(" \u3000");
    EXPECT_EQ(notes.size(), 2u);
    Run("key escape \n frames 1");
    EXPECT_EQ(notes.size(), 1u);
    Run("click Button_关闭 \n gone ModelNotePanel(Clone) \n click Pen \n tap 900 300");
    EXPECT_TRUE(notes.empty());
}

TEST_F(MediaMenu, InNoteModeNoToolIsLitUntilThePenEndsIt) {
    const auto lit = [] {
        std::string names;
        for (const char* tool : {"Button_铅笔", "Button_箭头"})
            if (World::Find(tool)->Get<Toggle>()->IsOn())
                names += tool;
        return names;
    };
    // The second round shows that the pen lit in the first is not remembered when the note mode
    // opens again.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Run("click TextNotes \n until ModelNoteControlBar \n frames 2");
        EXPECT_EQ(lit(), "");
        EXPECT_FALSE(IsVisible("ColorSizePanel"));
        Run("click Button_铅笔 \n frames 2 \n tap 900 300 \n frames 2");
        EXPECT_EQ(lit(), "Button_铅笔");
        EXPECT_TRUE(IsVisible("ColorSizePanel"));
        EXPECT_TRUE(NoteController::Instance().noteList.empty()) << "the pen draws, and adds no note";
        Run("click Button_关闭 \n until MediaMenu");
    }
}

TEST_F(MediaMenu, ANoteDraggedPastAnyEdgeStopsThereAndComesBack) {
    Run("click TextNotes \n tap 200 100 \n type 角膜");
    const auto placed = [] { return RectTransform::Of(*Handle(World::Find("ModelNotePanel(Clone)"))).ScreenRect(); };
    const Rect start = placed();
    const Vec2 held{300, 180};
    for (const Vec2& past : {Vec2(-2000, 180), Vec2(300, -2000), Vec2(3000, 180), Vec2(300, 3000)}) {
        SCOPED_TRACE(fmt::format("to {} {}", past.x, past.y));
        Run(fmt::format("drag {} {} {} {} 5", held.x, held.y, past.x, past.y));
        // It stops where the pointer left the screen, and is taken from there.
        const Vec2 edge = glm::clamp(past, Vec2(1), Vec2(1279, 719));
        Run(fmt::format("drag {} {} {} {} 5", edge.x, edge.y, held.x, held.y));
        // The note is back where it began only if it kept its offset from the pointer while it was
        // stopped at the edge.
        EXPECT_THAT(placed().min, Near(start.min, 3));
    }
    EXPECT_EQ(NoteController::Instance().noteList.size(), 1u);
}

TEST_F(MediaMenu, TheTextureCanvasPaintsUnderThePointer) {
    // Samples the middle of the stroke drawn from 400 to 600, which is also where the eraser is
    // tapped.
    const auto isInked = [&] { return ColorDistance(PixelAt({500, 300}), colors::Black) < 0.1f; };
    Run("click TextureCanvas \n drag 400 300 600 300 4");
    EXPECT_TRUE(isInked());
    Run("click Eraser \n tap 500 300");
    EXPECT_FALSE(isInked());
    Run("click Undo \n click Save");
    EXPECT_TRUE(isInked());
    EXPECT_EQ(Picture::Load(Folders::Writable() + "/Drawing.png")->GetSize(), Size(1200, 720));
    // On a screen smaller than the pad it shrinks, and can still be closed.
    Run("resize 640 360 \n settle \n click Close \n gone SketchPad");
}

} // namespace
} // namespace soma::test
