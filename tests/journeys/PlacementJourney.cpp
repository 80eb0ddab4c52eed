/*
 * Places a model on a picture in the "ar-config" tool and checks the card it saves, together with
 * the picture and the compiled features beside it. The tests load a model, choose a picture, fit
 * or type a pose, save, and then read the card back from disk. Two of them run the tool afresh as
 * a process of its own, to show that a saved card outlives the program that wrote it. Others cover
 * refusals: a missing record, a missing picture and numbers that a field cannot use.
 */
#include <map>

#include "ar/ARCardInfo.h"
#include "engine/app/Application.h"
#include "engine/canvas/controls/Button.h"
#include "engine/io/Files.h"
#include "engine/tracking/PictureTracker.h"
#include "support/PagedBook.h"
#include "support/Sanitized.h"
#include "support/ViewerJourney.h"

namespace soma::test {
namespace {

class Placement : public ViewerJourney {
protected:
    void Pick(std::string_view button, const std::string& file) {
        Run(fmt::format("answer {} \n click {} \n settle", file, button));
    }
    void Load(const std::string& folder) { Pick("Button_load", folder + "/manifest.dat"); }
    // The card is read back from the model's folder, so a test sees what was written and not what
    // the tool holds in memory. Settling first lets a save that is still under way finish.
    ARCardInfo Save(const std::string& folder) {
        Run("click Button_save \n settle");
        return ARCardInfo::Load(folder).value();
    }

    /// The small model fitted to "page.jpg", a picture of that size, in the tool; gives the model's folder.
    std::string PlaceOnPage(Size page) {
        // The model and the page are written into the test's own folder, and the page is a single
        // colour, so a save here has nothing to learn from it.
        const std::string small = WriteModel(work / "small");
        Picture(page, PixelFormat::RGB24, Color{0.3f, 0.6f, 0.9f, 1}).Save(work / "page.jpg").value();
        Start({"ar-config"});
        Run("settle");
        Load(small);
        Pick("Button_target", work / "page.jpg");
        Run("click Button_auto \n settle");
        return small;
    }

    // Starts at the parent, so an object does not count as below itself.
    static bool IsBelow(const SceneObject& object, const SceneObject& ancestor) {
        for (const SceneObject* above = object.Parent(); above; above = above->Parent())
            if (above == &ancestor)
                return true;
        return false;
    }

    TempFolder work;
};

TEST_F(Placement, AFolderWithoutItsRecordIsToldSo) {
    const std::string small = WriteModel(work / "small");
    Picture({300, 200}, PixelFormat::RGB24, colors::White).Save(work / "page.jpg").value();
    Start({"ar-config"});
    Run("settle");
    Load(small);
    Pick("Button_target", work / "page.jpg");
    // Removed only after the model has loaded, so it is the save that meets the gap. Further down
    // another model lacks the file from the start, and there it is loading that fails.
    ASSERT_TRUE(Files::Remove(small + "/Config.dat"));
    ExpectError("cannot read " + small + "/Config.dat: No such file or directory");
    Run("click Button_save \n settle \n click Button-确定 \n settle");
    EXPECT_FALSE(Files::IsFile(small + "/ARConfig.dat"));

    AllowError("Config.dat");
    ASSERT_TRUE(Files::Remove(WriteModel(work / "other") + "/Config.dat"));
    Load(work / "other");
    EXPECT_EQ(TextOf("Text_status"), "无法载入 other：缺少 Config.dat");
}

TEST_F(Placement, FitsTunesAndSavesAPose) {
    const std::string small = WriteModel(work / "small");
    const std::string other = WriteModel(work / "other", SmallModel(ModelType::ANIMATION));
    Picture({300, 200}, PixelFormat::RGB24, Color{0.8f, 0.7f, 0.5f, 1}).Save(work / "page.v2.jpg").value();
    Start({"ar-config"});
    ExpectError("请先载入模型");
    Run("settle \n click Button_save \n settle \n click Button-确定 \n settle");

    // A card that cannot be read is reported, yet the model still loads and can be placed and
    // saved over it.
    work.Write("small/ARConfig.dat", "{broken");
    ExpectError("无法读取 ARConfig.dat");
    Load(small);
    Run("click Button-确定 \n settle");
    Pick("Button_target", work / "page.v2.jpg");
    // An empty answer chooses nothing and has to leave the picture as it is; the card below still
    // names the page. The same is tried with the model's button.
    Pick("Button_target", "");
    // Fitting twice has to give the same pose as fitting once, with no scale or turn added to the
    // one before.
    Run("click Button_auto \n click Button_auto \n settle");
    Pick("Button_load", "");
    Load(small);
    // A model just loaded shows 0 here, as the test of the compiled page checks, so the 180 comes
    // from the fit and has outlasted loading the same model again.
    EXPECT_EQ(TextOf("Panel_rotation/InputField_Y"), "180");
    const Vec2 middle = Where("Panel_postion/Slider_X");
    Drag(middle, middle + Vec2(15, 0));
    Run("click Panel_postion/InputField_Y \n key ctrl+a \n type 0.25 \n key return");

    const ARCardInfo card = Save(small);
    Shot("placement");
    const ARTransfrom pose = card.transform.value();
    // The name is cut at the first dot and not at the last: "page.v2.jpg" gives "page", while the
    // path keeps the whole file name.
    EXPECT_EQ(card.imageName, "page");
    EXPECT_EQ(card.imagePath, "small/page.v2.jpg");
    EXPECT_EQ(card.modelName, "???");
    EXPECT_NEAR(pose.scale, 1 / 2.2f, 1e-4);
    EXPECT_NEAR(pose.localEulerAngles.y, 180, 1e-2);
    // Where a drag ends depends on the slider's width, so only a lower bound is checked; the typed
    // y is compared as a value.
    EXPECT_GT(pose.localPosition.x, 0.1f);
    EXPECT_FLOAT_EQ(pose.localPosition.y, 0.25f);
    EXPECT_EQ(pose.localPosition.z, 0);
    // "Left" stands 0.5 to the side of the model's origin, so with x dragged to 0.2 it has to be
    // at 0.7.
    EXPECT_NEAR(Part("Left").Position().x, pose.localPosition.x + 0.5f, 1e-3) << "all parts move together";
    EXPECT_EQ(Picture::Load(small + "/page.v2.jpg").value().GetSize(), Size(300, 200));
    EXPECT_FALSE(Files::IsFile(small + "/page.v2.jpg.features")) << "a plain page cannot be learned";

    ExpectError("识别图已存在");
    // Changes the copy in the model's folder behind the tool's back. The next save reports that a
    // picture is already there and must not replace it with the page chosen before.
    work.Write("small/page.v2.jpg", "retouched");
    Save(small);
    EXPECT_EQ(work.Read("small/page.v2.jpg"), "retouched");

    Load(other);
    Run("click Button_auto");
    // The picture chosen for the first model does not carry over to this one, so the save is
    // refused and leaves neither card nor copy.
    ExpectError("请先选择识别图");
    Run("click Button_save \n settle \n click Button-确定 \n settle");
    EXPECT_FALSE(Files::IsFile(other + "/" + ARCardInfo::FileName)) << "a card needs its picture";
    EXPECT_FALSE(Files::IsFile(other + "/page.v2.jpg"));

    // The copy now holds the text "retouched", which is no picture. Loading reports that and still
    // stands the model on its target.
    ExpectError("无法读取识别图 page.v2.jpg");
    Load(small);
    const SceneObject* target = World::Find("ARImageTarget");
    ASSERT_EQ(target->ChildCount(), 1) << "the other model's body is gone, and this one stands on its card";
    EXPECT_TRUE(IsBelow(Part("Left"), *target));
}

// So that the player need not learn the page when AR opens. Learning it takes more than half a second, which no frame
// waits for; meanwhile the save shows that it is under way, and takes no second click.
TEST_F(Placement, ASavedCardHasWhatIsCompiledOfItsPageBesideItAndNoFrameWaitsForThat) {
    const std::string small = WriteModel(work / "small");
    PageOfBook(0).Save(work / "page.jpg").value();
    Start({"ar-config"});
    Run("settle");
    Load(small);
    // An angle turned back into the dials' range may be a negative zero, which shows as 0.
    for (const char* axis : {"X", "Y", "Z"})
        EXPECT_EQ(TextOf(fmt::format("Panel_rotation/InputField_{}", axis)), "0") << axis;
    Pick("Button_target", work / "page.jpg");
    // Asking for the longest frame before the click keeps the frames of loading out of the figure
    // read after the save. One frame is then enough to catch the save while it is still running.
    Run("longest \n click Button_save \n frames 1");
    EXPECT_EQ(TextOf("Text_status"), "正在保存 ARConfig.dat…");
    EXPECT_FALSE(World::Find("Button_save")->Get<Button>()->IsInteractable());
    Shot("saving");
    // This click meets a button that is switched off, so settling waits for the first save alone.
    Run("click Button_save \n settle");
    const double longest = std::stod(Run("longest"));
    EXPECT_EQ(TextOf("Text_status"), "已保存 ARConfig.dat");
    EXPECT_TRUE(World::Find("Button_save")->Get<Button>()->IsInteractable());
    RecordProperty("longest frame of a save, ms", static_cast<int>(longest));
    // Instrumented builds run slower, so the limit is not applied to them, though their time is
    // still recorded.
    if (!IsSanitized)
        EXPECT_LT(longest, 100) << "ms";

    const ARCardInfo card = ARCardInfo::Load(small).value();
    EXPECT_EQ(card.imagePath, "small/page.jpg");
    const auto compiled = Files::Read(small + "/page.jpg.features");
    ASSERT_TRUE(compiled) << compiled.error();
    // Recalling the features against the saved picture shows that they belong to it, which the
    // mere presence of the file would not.
    EXPECT_TRUE(PictureTarget::Recall(Picture::Load(small + "/page.jpg").value(), *compiled));
}

// Leaving the tool while a save learns its page ends the program once the save is whole.
TEST_F(Placement, LeavingDuringASaveKeepsTheSave) {
    const std::string small = WriteModel(work / "small");
    PageOfBook(0).Save(work / "A.jpg").value();
    PageOfBook(1).Save(work / "B.jpg").value();
    // Runs the tool in a process of its own up to the click on save; `after` decides whether that
    // process waits for the save or leaves in the middle of it.
    const auto placeOn = [&](const char* page, std::string_view after) {
        return RunAfresh({"ar-config"},
                         fmt::format("settle \n answer {}/manifest.dat \n click Button_load \n settle \n "
                                     "answer {} \n click Button_target \n settle \n click Button_save "
                                     "\n {}",
                                     small, work / page, after));
    };
    ASSERT_EQ(placeOn("A.jpg", "settle").exitCode, 0);
    // Page B is new to the folder, so its features have to be learned while the tool is already
    // closing. The card, the picture and the features must nevertheless all be there at the end.
    const ProcessResult left = placeOn("B.jpg", "frames 1 \n click Button_Exit");
    EXPECT_EQ(left.exitCode, 0) << left.err;
    EXPECT_EQ(ARCardInfo::Load(small).value().imagePath, "small/B.jpg");
    const auto compiled = Files::Read(small + "/B.jpg.features");
    ASSERT_TRUE(compiled) << compiled.error();
    EXPECT_TRUE(PictureTarget::Recall(Picture::Load(small + "/B.jpg").value(), *compiled));
    // Moving the model to another page does not clear away what was compiled for the one before.
    EXPECT_TRUE(Files::IsFile(small + "/A.jpg.features"));
}

TEST_F(Placement, HidingTheInterfaceHidesThePlacementToo) {
    Start({"ar-config"});
    Run("settle \n click Toggle_界面 \n settle");
    EXPECT_FALSE(IsVisible("ARTargetImageToolWindow"));
    Shot("hidden");
    Run("click Toggle_界面 \n until ARTargetImageToolWindow");
}

TEST_F(Placement, ACardReadAndSavedAgainStaysTheSame) {
    const std::string small = PlaceOnPage({240, 320});
    const Vec2 middle = Where("Panel_postion/Slider_X");
    Drag(middle, middle + Vec2(15, 0));
    Run("click Panel_rotation/InputField_X \n key ctrl+a \n type -12.5 \n key return \n settle");
    const ARTransfrom pose = Save(small).transform.value();
    EXPECT_GT(pose.localPosition.x, 0.1f);
    // The field takes angles below zero, but the card keeps them as a full turn less: -12.5 + 360
    // = 347.5.
    EXPECT_FLOAT_EQ(pose.localEulerAngles.x, 347.5f);
    const std::string card = work.Read("small/ARConfig.dat");
    const std::string picture = work.Read("small/page.jpg");
    Shot("placed");

    Run("click Button_Exit");
    EXPECT_EQ(Application::ExitCode(), 0) << "the viewer's exit leaves the tool";
    // A new process knows the pose only from the files, so equal bytes afterwards show that 347.5
    // is read as -12.5 and written as 347.5 again without drifting.
    const ProcessResult again =
        RunAfresh({"ar-config"},
                  fmt::format("settle \n answer {}/manifest.dat \n click Button_load \n settle \n text "
                              "Panel_rotation/InputField_X \n text Button_target/Text \n click Button_save \n settle",
                              small));
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.out, "-12.5\npage.jpg\n");
    EXPECT_EQ(work.Read("small/ARConfig.dat"), card);
    EXPECT_EQ(work.Read("small/page.jpg"), picture);
}

TEST_F(Placement, ANumberFieldRefusesWhatItCannotUse) {
    const std::string small = PlaceOnPage({300, 200});
    const char* fields[] = {"Panel_scale/InputField_scale", "Panel_postion/InputField_X", "Panel_postion/InputField_Y",
                            "Panel_rotation/InputField_X", "Panel_rotation/InputField_Z"};
    std::map<std::string, std::string> shown;
    for (const char* field : fields)
        shown[field] = TextOf(field);

    // What is typed replaces all that the field shows; the input method's text is committed as it was composed.
    const std::pair<const char*, const char*> entries[] = {
        {fields[0], "type abc"},  {fields[0], "type 9"},     {fields[1], "type 1e400"},
        {fields[1], "type nan"},  {fields[2], "key delete"}, {fields[2], "type -inf"},
        {fields[3], "type 1e38"}, {fields[3], "type -181"},  {fields[4], "compose 一二 \n type 一二"},
        {fields[4], "type 0x10"},
    };
    for (const auto& [field, typing] : entries) {
        Run(fmt::format("click {} \n key ctrl+a \n {} \n key return \n frames 2", field, typing));
        EXPECT_EQ(TextOf(field), shown[field]) << field << " after " << typing;
    }
    // The field that has just refused two entries still takes a good one.
    Run("click Panel_rotation/InputField_Z \n key ctrl+a \n type 33.25 \n key return");
    shown["Panel_rotation/InputField_Z"] = "33.25";

    // The saved pose is compared with the texts on show, so a refused entry that had reached the
    // model but not the field would be noticed here.
    const ARTransfrom pose = Save(small).transform.value();
    EXPECT_EQ(TextOf("Text_status"), "已保存 ARConfig.dat");
    EXPECT_FLOAT_EQ(pose.scale, std::stof(shown[fields[0]]));
    EXPECT_FLOAT_EQ(pose.localPosition.x, std::stof(shown[fields[1]]));
    EXPECT_FLOAT_EQ(pose.localPosition.y, std::stof(shown[fields[2]]));
    // Turns the shown angle into the card's range: -90 becomes 270, and 0 becomes 360, which the
    // remainder brings back to 0.
    EXPECT_FLOAT_EQ(pose.localEulerAngles.x, std::fmod(std::stof(shown[fields[3]]) + 360, 360.f));
    EXPECT_FLOAT_EQ(pose.localEulerAngles.z, 33.25f);
}

} // namespace
} // namespace soma::test
