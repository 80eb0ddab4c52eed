#include "ar/ARCardInfo.h"
#include "support/ViewerJourney.h"

namespace soma::test {
namespace {

class Placement : public ViewerJourney {
protected:
    void Pick(std::string_view button, const std::string& file) {
        Run(fmt::format("answer {} \n click {} \n settle", file, button));
    }
    void Load(const std::string& folder) { Pick("Button_load", folder + "/manifest.dat"); }
    ARCardInfo Save(const std::string& folder) {
        Run("click Button_save \n settle");
        return ARCardInfo::Load(folder).value();
    }

    TempFolder work;
};

TEST_F(Placement, FitsTunesAndSavesAPose) {
    const std::string small = WriteModel(work / "small");
    const std::string other = WriteModel(work / "other", SmallModel(ModelType::ANIMATION));
    Picture({300, 200}, PixelFormat::RGB24, Color{0.8f, 0.7f, 0.5f, 1}).Save(work / "page.v2.jpg").value();
    Start({"ar-config"});
    ExpectError("请先载入模型");
    Run("settle \n click Button_save \n settle \n click Button-确定 \n settle");

    Load(small);
    Pick("Button_target", work / "page.v2.jpg");
    Pick("Button_target", "");
    Run("click Button_auto \n click Button_auto \n settle");
    Pick("Button_load", "");
    Load(small);
    EXPECT_EQ(TextOf("Panel_rotation/InputField_Y"), "180");
    const Vec2 middle = Where("Panel_postion/Slider_X");
    Drag(middle, middle + Vec2(15, 0));
    Run("click Panel_postion/InputField_Y \n key ctrl+a \n type 0.25 \n key return");

    const ARCardInfo card = Save(small);
    Shot("placement");
    const ARTransfrom pose = card.transform.value();
    EXPECT_EQ(card.imageName, "page");
    EXPECT_EQ(card.imagePath, "small/page.v2.jpg");
    EXPECT_EQ(card.modelName, "???");
    EXPECT_NEAR(pose.scale, 1 / 2.2f, 1e-4);
    EXPECT_NEAR(pose.localEulerAngles.y, 180, 1e-2);
    EXPECT_GT(pose.localPosition.x, 0.1f);
    EXPECT_FLOAT_EQ(pose.localPosition.y, 0.25f);
    EXPECT_EQ(pose.localPosition.z, 0);
    EXPECT_NEAR(Part("Left").Position().x, pose.localPosition.x + 0.5f, 1e-3) << "all parts move together";
    EXPECT_EQ(Picture::Load(small + "/page.v2.jpg").value().GetSize(), Size(300, 200));

    ExpectError("识别图已存在");
    work.Write("small/page.v2.jpg", "retouched");
    Save(small);
    EXPECT_EQ(work.Read("small/page.v2.jpg"), "retouched");

    Load(other);
    Run("click Button_auto");
    EXPECT_EQ(Save(other).imageName, "");
    EXPECT_FALSE(Files::IsFile(other + "/page.v2.jpg"));
    Load(small);
    EXPECT_EQ(World::Find("ARImageTarget")->ChildCount(), 0);
}

} // namespace
} // namespace soma::test
