#include "media/captures/ImageUtil.h"

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "media/captures/ImageExporterController.h"
#include "media/captures/ImageManager.h"
#include "media/captures/ImageOperation.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

std::shared_ptr<Texture> Plain(Size size, Color color) {
    return std::make_shared<Texture>(Picture(size, PixelFormat::RGBA32, color));
}

TEST(ImageUtil, ScalesToTruncatedSizesWithBilinearSamples) {
    EXPECT_EQ(ImageUtil::ScaleTexture(*Plain({1920, 1080}, colors::Red), 0.1f)->GetSize(), Size(192, 108));
    EXPECT_EQ(ImageUtil::ScaleTexture(*Plain({1919, 1079}, colors::Red), 0.1f)->GetSize(), Size(191, 107));

    const auto ramp = Plain({2, 1}, colors::Black);
    ramp->EditPixels().SetPixel(1, 0, colors::White);
    EXPECT_LT(ColorDistance(ImageUtil::ScaleTexture(*ramp, 4, 1)->Pixels().GetPixel(1, 0), colors::Grey), 0.01f);
}

TEST(ImageUtil, MergesSideBySideOnTheBottomRow) {
    EXPECT_EQ(ImageUtil::MergeTextures({}), nullptr);
    const auto merged = ImageUtil::MergeTextures(std::array{Plain({2, 10}, colors::Red), Plain({3, 7}, colors::Blue)});
    EXPECT_EQ(merged->GetSize(), Size(5, 10));
    EXPECT_EQ(merged->Pixels().GetPixel(1, 9), colors::Red);
    EXPECT_EQ(merged->Pixels().GetPixel(2, 6), colors::Blue);
    EXPECT_EQ(merged->Pixels().GetPixel(2, 7), colors::Clear);
}

TEST(ImageUtil, BlendsOnlyThePartOfAWatermarkThatIsInside) {
    const auto background = Plain({4, 4}, colors::Black);
    ImageUtil::AddWatermark(*background, *Plain({3, 3}, colors::White.WithAlpha(0.5f)), -1, 3);
    EXPECT_FLOAT_EQ(ShareOf(background->Pixels(), colors::Black), 14 / 16.f);
    EXPECT_LT(ColorDistance(background->Pixels().GetPixel(1, 3), colors::Grey), 0.01f);
}

struct Captures : EngineTest {
    Captures() : EngineTest(Display::Offscreen, {64, 48}) {
        camera.clear = ClearMode::Color;
        camera.backgroundColor = colors::Red;
    }

    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    TempFolder folder;
};

TEST_F(Captures, EachIsHandedOverAFrameAfterItWasTaken) {
    std::shared_ptr<Sprite> whole, part;
    ImageManager& manager = ImageManager::Instance();
    manager.Capture(false, [&](std::shared_ptr<Sprite> sprite) { whole = sprite; });
    manager.Capture(nullptr, {{60, 0}, {68, 4}}, true, [&](std::shared_ptr<Sprite> sprite) { part = sprite; });
    Frames();
    EXPECT_TRUE(manager.captrueSprite && !whole);
    manager.ClearCapture();
    Frames();
    ASSERT_TRUE(whole && part);
    EXPECT_EQ(whole->texture->Pixels(), Picture({64, 48}, PixelFormat::RGB24, colors::Red));
    EXPECT_EQ(part->texture->GetSize(), Size(8, 4));
    EXPECT_EQ(ShareOf(part->texture->Pixels(), colors::Red), 0.5f);
}

TEST_F(Captures, TheExporterWritesPngForAnyEndingButJpg) {
    auto& exporter = camera.Owner().Add<ImageExporterController>();
    exporter.cam = camera;
    exporter.resolution = {20.9f, 10};
    exporter.filePath = folder.Path();
    exporter.fileName = "take";
    exporter.frameCount = 25;
    Frames();
    EXPECT_EQ(Clock::FixedStep(), 0.04f);
    for (const auto& [ending, firstByte] : {std::pair{".tga", 0x89}, {".jpg", 0xFF}}) {
        exporter.imageFormat = ending;
        exporter.TakeSequenceScreenShot();
        const Bytes file =
            Files::Read(fmt::format("{}/take_{}{}", folder.Path(), Clock::FrameNumber(), ending)).value();
        EXPECT_EQ(file[0], firstByte);
        EXPECT_EQ(ImageUtil::Byte2Texture(file)->GetSize(), Size(20, 10));
    }
}

TEST_F(Captures, TheLoaderShrinksAPictureToWhatTheScreenCanShow) {
    // The screen is 64 x 48.
    const Picture photo({400, 200}, PixelFormat::RGB24, colors::Green);
    for (const char* name : {"/photo.jpg", "/photo.png"}) {
        ASSERT_TRUE(photo.Save(folder.Path() + name));
        std::shared_ptr<Texture> loaded;
        ImageOperation loader;
        Finish(loader.LoadAsynTexture(folder.Path() + name, {},
                                      [&](std::shared_ptr<Texture> texture) { loaded = texture; }));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->GetSize(), Size(64, 32)) << name;
        EXPECT_LT(ColorDistance(loaded->Pixels().GetPixel(32, 16), colors::Green), 0.05f);
    }
}

TEST_F(Captures, TheLoaderGivesAPlaceholderForWhatItCannotLoad) {
    ASSERT_TRUE(Plain({3, 2}, colors::Blue)->Pixels().Save(folder.Path() + "/good.png"));
    ASSERT_TRUE(Files::Write(folder.Path() + "/damaged.png", "no picture"));
    const auto load = [&](const char* name) {
        std::shared_ptr<Sprite> loaded;
        ImageOperation loader;
        Finish(
            loader.LoadAsynSprite(folder.Path() + name, {}, [&](std::shared_ptr<Sprite> sprite) { loaded = sprite; }));
        return loaded->texture->Pixels();
    };
    EXPECT_EQ(load("/good.png").GetPixel(2, 1), colors::Blue);
    EXPECT_EQ(load("/damaged.png"), ImageUtil::Placeholder()->Pixels());
    EXPECT_EQ(load("/missing.png"), ImageUtil::Placeholder()->Pixels());
    EXPECT_EQ(log.Lines(LogKind::Error).size(), 2u);
}

} // namespace
} // namespace soma::test
