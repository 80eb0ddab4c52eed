/*
 * Drives the viewer of the eye model through scripted clicks, drags and keys, and checks the
 * outcome on the parts themselves: which are lit, which are undrawn and where they stand. The
 * fixture starts a build, lets it settle, and turns captions, names and world positions into
 * places to tap. Scripted steps and direct calls on ShowObjectManager act on the same running app,
 * so later checks in a test depend on its earlier steps. Two tests also start a fresh process.
 */
#include <filesystem>

#include "camera/CameraManage.h"
#include "display/gadgets/DistanceLine.h"
#include "display/gadgets/MeshCreator.h"
#include "display/viewer/ShowObjectManager.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/RecyclingList.h"
#include "engine/canvas/text/Text.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "framework/services/SimpleContext.h"
#include "media/audio/AudioManager.h"
#include "resources/files/IFileOperation.h"
#include "resources/files/PathUtil.h"
#include "support/Framing.h"
#include "support/Journey.h"
#include "support/ModelFolders.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ShowObject : public Journey {
protected:
    void Open(const std::vector<std::string>& arguments = {"eye"}) {
        Start(arguments);
        Run("settle");
    }

    static ShowObjectManager& Manager() { return ShowObjectManager::Instance(); }
    static IShowObjectView& Part(const std::string& id) { return *Handle(Manager().GetObjectView(id)); }

    /// The ids of the parts whose renderers pass.
    static std::vector<std::string> Parts(bool (*passes)(const Renderer&)) {
        // Parts come in the order of the tree, which the ElementsAre checks rely on. Groups are
        // skipped before their renderer is looked at, and a model must be open, as the root is
        // null otherwise.
        std::vector<std::string> ids;
        for (const auto* view : Manager().RootShowObject()->GetAllInChildren<IShowObjectView>())
            if (!view->IsGroup() && passes(*view->PartObject().Get<Renderer>()))
                ids.push_back(view->ID);
        return ids;
    }
    static auto Lit() {
        return Parts([](const Renderer& part) { return part.MaterialFor(0).shader == Shader::Highlight; });
    }
    // Looks at the renderer's switch alone, whatever the part's material.
    static auto Undrawn() {
        return Parts([](const Renderer& part) { return !part.IsEnabled(); });
    }

    /// Clicks the bar's button with that caption, and gives its place.
    Vec2 Tool(std::string_view caption) {
        const auto captions = Handle(World::Find("BigBar"))->GetAllInChildren<Text>();
        const auto found = std::ranges::find(captions, caption, &Text::text);
        // A caption that is not found gives the index one past the end, where at() throws instead
        // of reading on.
        const Vec2 centre = RectTransform::Of(captions.at(found - captions.begin())->Owner()).ScreenRect().Center();
        // Screen rectangles count y from the bottom and taps from the top: at a height of 720, a
        // centre at 700 is tapped at 20.
        const Vec2 place{centre.x, Screen::Height() - centre.y};
        Run(fmt::format("tap {} {} \n settle \n frames 30", place.x, place.y));
        return place;
    }
    void Click(std::string_view name) { Run(fmt::format("click {} \n settle \n frames 30", name)); }
    static Vec2 OriginOf(std::string_view name) {
        const Vec3 point = CameraManage::Instance().WorldToScreenPoint(Handle(World::Find(name))->Position());
        return {point.x, Screen::Height() - point.y};
    }
    void Drag(Vec2 from, Vec2 by) {
        Run(fmt::format("drag {} {} {} {} 10 \n settle", from.x, from.y, from.x + by.x, from.y + by.y));
    }
};

TEST_F(ShowObject, AClickedPartIsLitAndDescribed) {
    Open();
    Click("Choroid_9");
    Click("Sclera_4");
    EXPECT_THAT(Lit(), ElementsAre("Sclera"));
    Click("Toggle_信息");
    EXPECT_EQ(TextOf("NameText"), "巩膜");
    EXPECT_THAT(TextOf("ContentText"), HasSubstr("纤维膜"));
    Run("click Button_语音");
    EXPECT_TRUE(AudioManager::Instance().GetUsingAudioSource("EyeModel/eye"));
    EXPECT_TRUE(AudioManager::Instance().GetAudioClip("EyeModel/eye"));
    Run("click Button_图片 \n until ImagePreviewPage \n settle \n click Button_Close \n settle");
    EXPECT_THAT(Lit(), ElementsAre("Sclera"));
    Run("tap 1000 60 \n gone SelectedObjectWindow");
    EXPECT_THAT(Lit(), IsEmpty());
    Click("Sclera_4");
    Run("click Button_视频 \n until VideoPlayerWindow \n frames 30");
    Shot("video");
}

TEST_F(ShowObject, HidingShowingAndUndoAgree) {
    Open();
    Click("Sclera_4");
    Click("Toggle_透明");
    Tool("撤  销");
    EXPECT_THAT(Undrawn(), IsEmpty());
    Click("Toggle_隐藏");
    Tool("全  显");
    EXPECT_THAT(Undrawn(), IsEmpty());
    // Undo takes back the last command alone: showing all is undone, hiding the Sclera is not.
    Tool("撤  销");
    EXPECT_THAT(Undrawn(), ElementsAre("Sclera"));

    Manager().HideObjects({"FibrousCoat"});
    Manager().ShowObjects({"Cornea"});
    // FibrousCoat groups the Cornea, the Sclera and the ScleralVenousSinus. With the Cornea shown
    // again two stay hidden, listed by number; Sclera_4 is the 4.
    EXPECT_EQ(Manager().GetHideObjectsStrValue(), "4,5");
    Manager().UndoCommand();
    Manager().UndoCommand();
    // The Sclera was hidden before its group was, so undoing the group's hiding must leave it
    // hidden.
    EXPECT_THAT(Undrawn(), ElementsAre("Sclera"));
    Tool("全  显");
    EXPECT_TRUE(Part("Wall").State());

    Manager().SelectObject("Contents");
    Manager().HideOther();
    // These are the 26 drawable parts less the three of Contents: Lens, Zonules and VitreousBody.
    // Hiding the others around a single part, as the tree test does, gives 25.
    EXPECT_EQ(Undrawn().size(), 23u);
    EXPECT_TRUE(Part("Lens").IsDrawn());
    Run("key A \n settle");
    EXPECT_THAT(Undrawn(), IsEmpty());
}

TEST_F(ShowObject, TheModesMoveAndHideParts) {
    Open();
    const SceneObject& sclera = Part("Sclera").PartObject();
    const Vec3 place = sclera.Position();
    const ViewData before = Manager().GetCurrentViewData();
    Tool("拆  解");
    Drag(Where("Sclera_4"), {300, 0});
    EXPECT_GT(sclera.Position().x, place.x + 1);
    // The view data holds nothing that a moved part changes, so it does not tell where parts were
    // dragged.
    EXPECT_EQ(Manager().GetCurrentViewData(), before);
    Tool("撤  销");
    EXPECT_LT(glm::distance(sclera.Position(), place), 1e-5f);

    Tool("拆  解");
    Drag(Where("Sclera_4"), {300, 0});
    // Dissecting replaces taking apart: dragging is switched off and a click now hides the part
    // instead of selecting it.
    Tool("解  剖");
    EXPECT_FALSE(Part("Sclera").IsDragEnable);
    Click("Sclera_4");
    EXPECT_THAT(Undrawn(), ElementsAre("Sclera"));
    Tool("还  原");
    // Restoring brings back the very same position, hence the exact comparison, whereas undo above
    // is allowed a rounding error.
    EXPECT_EQ(sclera.Position(), place);
    Click("Sclera_4");
    EXPECT_THAT(Lit(), ElementsAre("Sclera"));
}

TEST_F(ShowObject, AnUprightPhoneShowsTheWholeEyeClearOfTheBars) {
    Open({"eye", "--size", "360x640"});
    Shot("upright");
    const Framing framing = Framing::Of(*Manager().RootShowObject());
    EXPECT_GT(framing.Share(), 0.25f) << "it is no speck";
    EXPECT_EQ(framing.Covered(), 0);
}

TEST_F(ShowObject, LabelsAndTheTree) {
    Open();
    Click("Sclera_4");
    Click("Toggle_标注");
    Run(fmt::format("tap {} {} \n settle", OriginOf("Caption").x, OriginOf("Caption").y));
    EXPECT_EQ(TextOf("NameText"), "角膜缘");
    Click("Button_目录");
    Click("Button_目录");
    EXPECT_EQ(Handle(World::Find("Parts"))->GetAllInChildren<ListCell>().size(), 5u);
    Click("Row_Contents");
    EXPECT_THAT(Lit(), ElementsAre("Lens", "Zonules", "VitreousBody"));
    EXPECT_TRUE(IsVisible("Row_Lens"));
    Shot("tree");
    Click("Row_Contents/Visible");
    EXPECT_THAT(Undrawn(), ElementsAre("Lens", "Zonules", "VitreousBody"));
    EXPECT_FALSE(IsVisible("Row_Lens/Visible/VisibleIcon"));
    Click("Row_Contents");
    EXPECT_FALSE(IsVisible("Row_Lens"));
    Click("Row_OpticNerve");
    Click("Toggle_隐藏其他");
    EXPECT_EQ(Undrawn().size(), 25u);
    EXPECT_FALSE(World::Find("Caption"));
}

TEST_F(ShowObject, ASavedViewComesBackAndIsDeleted) {
    Open();
    Manager().HideObjects({"Cornea", "LateralRectus"});
    // Turns the camera away from its opening angles, so that getting these back later means
    // something.
    Run("drag 1000 60 900 100 10 \n settle");
    Click("Sclera_4");
    const ViewData saved = Manager().GetCurrentViewData();
    const Vec2 views = Tool("视  图");
    // With the field focused, the key A must not act as the shortcut that shows all parts; the
    // next check sees the two still hidden.
    Run("click Button_添加 \n until SaveImageWinow \n settle \n click FormRow/InputField \n key A \n type 侧面");
    Click("Button-确定");
    EXPECT_THAT(Undrawn(), ElementsAre("Cornea", "LateralRectus"));
    Run("key A \n settle");
    Click("Button_Preview");
    EXPECT_THAT(Undrawn(), ElementsAre("Cornea", "LateralRectus"));
    EXPECT_THAT(Lit(), ElementsAre("Sclera"));
    // Angles may differ by whole turns: 359.95 and 0.02 are 359.93 apart, which remainder brings
    // to -0.07.
    EXPECT_NEAR(std::remainder(Manager().GetCurrentViewData().CamAngleX - saved.CamAngleX, 360.f), 0, 0.1);
    EXPECT_NEAR(std::remainder(Manager().GetCurrentViewData().CamAngleY - saved.CamAngleY, 360.f), 0, 0.1);
    Shot("views");
    Click("Button_编辑");
    Shot("editing");

    const std::string folder = PathUtil::GetWritePath() + "ViewData";
    const auto again = RunAfresh(
        {"eye"},
        fmt::format(
            "settle \n tap {} {} \n settle \n click Button_Preview \n settle \n text NameText \n"
            "click Button_编辑 \n click Toggle_全选 \n click Button_删除 \n click Button_保存 \n gone Button_Preview",
            views.x, views.y));
    EXPECT_THAT(again.out, HasSubstr("巩膜"));
    // The one file left is the model's list, now without a camera distance and so without a view.
    EXPECT_EQ(Files::List(folder).value().size(), 1u);
    EXPECT_THAT(Files::ReadText(folder + "/EyeModel.json").value(), Not(HasSubstr("CamDistance")));
}

TEST_F(ShowObject, UprightNoTextIsUnderFourteenPixels) {
    Open({"eye", "--size", "720x1280"});
    int texts = 0;
    for (const Text* text : World::FindComponents<Text>())
        if (const Canvas* canvas = Canvas::RootOf(text->Owner()); canvas && canvas->space == CanvasSpace::Screen) {
            ++texts;
            // Pixels are the font size times the canvas scale: 28 at a scale of 0.5 just passes.
            EXPECT_GE(text->fontSize * canvas->ScaleFactor(), 14) << text->text;
        }
    EXPECT_GT(texts, 10);
}

TEST_F(ShowObject, AModelWhoseBundleCannotBeReadSaysSoAndBuildsNothing) {
    // A downloaded copy of a bundle comes before the shipped one.
    home.Write("bundles/bundles.eyemodel.bundle", "not a bundle");
    ExpectError("模型无法打开");
    Open();
    EXPECT_THAT(TextOf("WarnnigText"), HasSubstr("模型无法打开"));
    EXPECT_FALSE(IsVisible("RightToolBar"));
    // No root exists now, so Lit and Undrawn cannot be used in this test.
    EXPECT_EQ(Manager().RootShowObject(), nullptr);
    Shot("cannot-open");
    Run("click Button-确定 \n gone MessageBoxWinow");
}

TEST_F(ShowObject, LinksInAModelFolderThatLeadOutOfItAreNotFollowed) {
    const TempFolder copies, elsewhere;
    // Moves the file away and leaves a link of its name, so the content stays readable and the
    // link alone is the reason for refusal.
    const auto leadOut = [&](const std::string& file) {
        const std::string moved = elsewhere / std::to_string(std::hash<std::string>()(file));
        ASSERT_TRUE(Files::Rename(file, moved));
        std::filesystem::create_symlink(moved, file);
    };

    // A part's sign-info file in the eye's own folder.
    Open();
    IFileOperation& files = *SimpleContext::Get<IFileOperation>();
    ASSERT_TRUE(Files::Copy(paths::Join(files.RootPath(), ShowObjectData::CurrentModelID),
                            copies / ShowObjectData::CurrentModelID));
    leadOut(copies / (ShowObjectData::CurrentModelID + "/SignInfo/Sclera.json"));
    // The root is switched after the model has loaded, so that the sign-info read from here on
    // comes from the copy.
    files.SetRootPath(copies.Path());
    ExpectError("\"Sclera.json\" leads out of");
    Click("Sclera_4");
    Click("Toggle_标注");
    EXPECT_FALSE(World::Find("Caption"));

    // The mark icons of a model folder in the player.
    const std::string eye = copies / "Eye";
    ASSERT_TRUE(Files::Copy(SampleEye(), eye));
    const auto icons = Files::List(eye + "/markIcon").value();
    ASSERT_FALSE(icons.empty());
    for (const FolderEntry& icon : icons)
        leadOut(icon.path);
    const ProcessResult marked = RunAfresh({"player", eye}, "settle \n click Toggle_标识 \n settle");
    // Refused icons are logged as errors, but the run itself still succeeds.
    EXPECT_EQ(marked.exitCode, 0) << marked.err;
    EXPECT_THAT(marked.err, HasSubstr("error: the mark icon \""));
    EXPECT_THAT(marked.err, HasSubstr(".png\" leads out of " + eye + "/markIcon through a link"));
}

TEST_F(ShowObject, TheGadgetsWork) {
    Open({"dev", "gadgets"});
    EXPECT_EQ(DistanceLine::Instance->DistanceText->text, "300厘米");
    Click("Metres");
    EXPECT_EQ(DistanceLine::Instance->DistanceText->text, "3米");
    // Pulling the sphere 125 pixels to the left takes about one of the three metres off.
    Drag(OriginOf("Sphere"), {-125, 0});
    EXPECT_NEAR(DistanceLine::Instance->GetDistance(), 2, 0.15);

    Drag(OriginOf("Handle"), {0, 50});
    EXPECT_LT(glm::distance(OriginOf("Sphere"), OriginOf("Handle")), 1);
    Drag(OriginOf("Handle"), {-100, 240});

    Click("Wall");
    Click("FibrousCoat");
    Click("FibrousCoat/Button_Visible");
    EXPECT_THAT(Undrawn(), ElementsAre("Cornea", "Sclera", "ScleralVenousSinus"));
    Shot("gadgets");
    Click("Wall");
    EXPECT_FALSE(IsVisible("FibrousCoat"));

    const Vec2 cube{1175, 520};
    const Color first = PixelAt(cube);
    Click("Freeze");
    // The page turns while the picture is frozen, so the change shows only after Freeze is clicked
    // again.
    Click("TurnPage");
    EXPECT_EQ(PixelAt(cube), first);
    Click("Freeze");
    EXPECT_NE(PixelAt(cube), first);

    const auto& cone = MeshCreator::CreateCone(8, 1, 1, 2, 30, true).Get<MeshRenderer>()->SharedMesh();
    EXPECT_EQ(cone->Triangles(0).size(), 24u);
    // 2 * tan(15°) = 0.536: the length of 2 times the tangent of half the 30 degree opening.
    EXPECT_NEAR(cone->LocalBounds().max.x, 0.536f, 0.001f);
}

} // namespace
} // namespace soma::test
