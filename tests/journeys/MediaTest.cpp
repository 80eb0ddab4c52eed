/*
 * Opens the media windows, which show videos, pictures, an exam and a document, and plays music,
 * checking texts, controls and frames on the way. The fixture starts the program and waits for its
 * menu, so a test begins there and opens a window by a click or by ShowWindow with data of its
 * own. Films go on while Run lets frames pass, so the frame counts in the scripts decide which
 * time the checks find. An expected error is announced before the step that causes it.
 */
#include "camera/CameraManage.h"
#include "engine/canvas/controls/Control.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "framework/services/SimpleContext.h"
#include "media/audio/AudioManager.h"
#include "media/documents/ImageWordPanel.h"
#include "media/images/ImageThumbButton.h"
#include "media/video/IVideoController.h"
#include "media/video/VideoInfo.h"
#include "media/video/VideoPlayerWindow.h"
#include "support/Films.h"
#include "support/HttpServer.h"
#include "support/Journey.h"
#include "ui/UIEventCode.h"

namespace soma::test {
namespace {

class MediaJourney : public Journey {
protected:
    MediaJourney() {
        Start({"dev", "media", "--size", "960x600"});
        Run("until MediaMenu");
    }

    template <class T>
    static T& Find(std::string_view path) {
        return *Handle(Handle(World::Find(path))->Get<T>());
    }
    // A copy of the pixels, so that a frame can be kept and compared with a later one.
    static Picture VideoFrame() { return Find<RawImage>("VideoPanel").texture->Pixels(); }
    static Rect ScreenRectOf(std::string_view path) { return Find<RectTransform>(path).ScreenRect(); }
};

TEST_F(MediaJourney, AVideoPlaysPausesSeeksAndFillsTheScreen) {
    Run("click VideoList \n settle");
    Shot("list");
    EXPECT_FALSE(Camera::Main()->IsEnabled());
    Run("click Button_Preview \n frames 8");
    EXPECT_EQ(TextOf("TimeText"), "00:00/00:05");
    const Picture first = VideoFrame();
    Run("frames 40");
    EXPECT_EQ(TextOf("TimeText"), "00:01/00:05");
    EXPECT_GT(ChangedShare(first, VideoFrame()), 0.05);
    Shot("playing");

    // Two ways to pause, by the button and by a click on the picture. Each round ends with the
    // film playing again, which the next round needs.
    for (const char* pause : {"Button_暂停", "VideoPanel"}) {
        Run(fmt::format("click {}", pause));
        const Picture paused = VideoFrame();
        Run("frames 10");
        EXPECT_EQ(VideoFrame(), paused);
        EXPECT_FALSE(IsVisible("VideoPlayerWindow/Motion/Window/Column/Slider"));
        Shot("paused");
        Run("click Button_播放 \n gone Button_播放");
    }

    const Rect windowed = ScreenRectOf("VideoPlayerWindow");
    Run("click Button_全屏切换");
    EXPECT_NEAR(ScreenRectOf("VideoPlayerWindow").Width(), 960, 1);
    Shot("full");
    // Read just before the drag, as the handle moves on while the film plays.
    const Vec2 handle = Where("Column/Slider/Handle Area/Handle");
    Run(fmt::format("drag {0} {1} 830 {1} 3", std::lround(handle.x), std::lround(handle.y)));
    EXPECT_EQ(TextOf("TimeText"), "00:04/00:05");
    Run("until Button_播放");
    EXPECT_EQ(TextOf("TimeText"), "00:05/00:05");
    EXPECT_EQ(Find<Image>("Button_暂停/Image").icon, "play_arrow") << "the bar says what the middle says";
    Run("click Button_播放 \n click Button_全屏切换");
    EXPECT_EQ(TextOf("TimeText"), "00:00/00:05");
    EXPECT_EQ(ScreenRectOf("VideoPlayerWindow"), windowed);

    Run("click Window/Image/Button_关闭 \n gone VideoPlayerWindow \n click Header/Button_关闭 \n gone VideoListWindow");
    EXPECT_TRUE(Camera::Main()->IsEnabled());
}

TEST_F(MediaJourney, AVideoListThatIsShownAgainHasEachVideoOnce) {
    VideoInfo video;
    video.Name = "操作引导";
    video.Path = "Media/guide.mp4";
    video.Thumb = "Media/s_guide.jpg";
    for (int time = 0; time < 2; ++time) {
        ShowWindow("VideoListWindow", std::vector{video, video});
        Run("settle");
    }
    const auto cells = World::Find("Videos/Viewport/Content")->Children();
    // The same video twice in a list makes two cells, and the second showing must not make them
    // four. Inactive cells are not counted.
    EXPECT_EQ(std::ranges::count_if(cells, &SceneObject::IsActive), 2);
}

TEST_F(MediaJourney, AVideoThatCannotPlaySaysSoWithDeadControlsAndTheNextOnePlays) {
    const HttpServer server(home.Path());
    int stops = 0;
    SimpleContext::Get<IVideoController>()->OnMediaStoped.Add(this, [&] { ++stops; });
    const auto isLive = [&](std::string_view control) { return Find<Control>(control).IsInteractable(); };
    // Missing and damaged files are tried from the disk and from the server. Building this list
    // writes damaged.mp4 before the first round, so the server has it to send. None of this test's
    // servers listens at the last address.
    for (const std::string& path :
         {home / "missing.mp4", home.Write("damaged.mp4", "no film"), server.Address("missing.mp4"),
          server.Address("damaged.mp4"), std::string("http://127.0.0.1:9/closed.mp4")}) {
        SCOPED_TRACE(path);
        ExpectError(path);
        const int stopsBefore = stops;
        VideoInfo video;
        video.Name = "坏的";
        video.Path = path;
        video.Thumb = "Media/s_guide.jpg";
        ShowWindow("VideoListWindow", std::vector{video});
        Run("settle \n click Button_Preview \n settle");
        EXPECT_EQ(TextOf("WarningText"), "视频无法播放");
        EXPECT_EQ(TextOf("TimeText"), "00:00/00:00");
        EXPECT_FALSE(isLive("Button_暂停") || isLive("Slider") || IsVisible("Slider") || IsVisible("Button_播放"));
        EXPECT_EQ(stops, stopsBefore + 1);
        // One stop for each path takes the count from 4 to 5 in the last round, so one picture is
        // taken.
        if (stops == 5)
            Shot("cannot play");
        Run("click Window/Image/Button_关闭 \n gone VideoPlayerWindow");
    }

    ShowWindow("VideoPlayerWindow", "Media/guide.mp4");
    Run("frames 10");
    EXPECT_FALSE(IsVisible("WarningText"));
    EXPECT_TRUE(isLive("Button_暂停") && IsVisible("Slider"));
    EXPECT_EQ(TextOf("TimeText"), "00:00/00:09");
    Shot("guide");

    // The times are in milliseconds and fractions of a second are dropped: 59,999 gives 59
    // seconds, not a minute. Minutes do not roll over into hours: 6,005,000 is 6005 seconds, or
    // 100 minutes and 5 seconds.
    EXPECT_EQ(VideoPlayerWindow::GetVideoTimeText(59'999), "00:59");
    EXPECT_EQ(VideoPlayerWindow::GetVideoTimeText(6'005'000), "100:05");
}

TEST_F(MediaJourney, AVideoWithItsIndexBehindPlaysFromAServerThatSendsFilesOnlyWhole) {
    // Larger than the buffers that could take it back to its start.
    WriteCountingFilm(home / "late.mp4", 10, true);
    HttpServer server(home.Path());
    // Without ranges the player cannot ask for just the end of the file, where the index lies.
    server.SetFault(HttpServer::Fault::NoRanges);
    ShowWindow("VideoPlayerWindow", server.Address("late.mp4"));
    Run("until Button_播放");
    EXPECT_FALSE(IsVisible("WarningText"));
    EXPECT_EQ(TextOf("TimeText"), "00:10/00:10");
    // The number read off the picture shows that the film itself reached its end, and not merely
    // the clock.
    EXPECT_EQ(FrameNumberOf(VideoFrame()), 99);
    Shot("whole");
}

TEST_F(MediaJourney, AVideoListUnlocksTheCameraThatItLockedAlsoWithoutAMainCamera) {
    const CameraControlBase* orbit = CameraManage::Instance().CurrentCameraController();
    ASSERT_TRUE(orbit);
    // The controller is fetched before the camera goes and is read afterwards, so it has to
    // outlive the camera. The window must find it again without a main camera, or the lock would
    // stay.
    Camera::Main()->DestroyNow();
    Run("click VideoList \n settle");
    EXPECT_TRUE(orbit->LockCamera);
    Run("click Header/Button_关闭 \n gone VideoListWindow");
    EXPECT_FALSE(orbit->LockCamera);
}

TEST_F(MediaJourney, TheImageListStepsFromThePickedPictureAlsoPastTheCellsInSight) {
    Run("click ImageList \n settle \n click btn_pre");
    EXPECT_EQ(TextOf("Header/Name"), "眼球的剖面");
    Shot("images");
    Run("click btn_close \n gone ImageListWindow");
    EXPECT_TRUE(Camera::Main()->IsEnabled());

    std::vector<ImageInfo> images;
    // Widths from 40 to 55 tell the pictures apart: index 15 is 55 pixels wide.
    for (int index = 0; index < 16; ++index) {
        const std::string path = home / fmt::format("{}.png", index);
        ASSERT_TRUE(Picture({40 + index, 40}, PixelFormat::RGB24, colors::Red).Save(path));
        images.push_back({{std::to_string(index), path}, "", path});
    }
    ShowWindow("ImageListWindow", images);
    Run("settle");
    auto& strip = Find<RecyclingList>("ImageListWindow/Footer/ScrollView");
    // Given a name of its own so that the script can click the cell of index 8.
    strip.CellAt(8)->Owner().SetName("Ninth");
    Run("click Ninth \n click btn_next");
    EXPECT_EQ(TextOf("Header/Name"), "9");
    // From index 9, six steps reach the last picture, 15. The seventh finds no next one and must
    // stay there, which the width of 55 below confirms.
    for (int step = 0; step < 7; ++step)
        Run("click btn_next");
    Run("settle");
    EXPECT_EQ(Find<Image>("Area/Picture").NativeSize().x, 55);
    ASSERT_TRUE(strip.CellAt(15));
    // Cells may have shown other rows before, so both the tick and the thumbnail must fit the row
    // that a cell holds now.
    for (ListCell* cell : strip.Cells()) {
        EXPECT_EQ(cell->Owner().Get<Toggle>()->IsOn(), cell->DataIndex() == 15);
        EXPECT_EQ(cell->Owner().FindDescendant("Background")->Get<Image>()->NativeSize().x, 40 + cell->DataIndex());
    }
}

TEST_F(MediaJourney, AnExamKeepsTicksAndShowsItsVerdicts) {
    Run("click Exam \n settle \n click Option1 \n click Option3 \n click Button_下一题");
    // The next question has options of the same names, which must not take over the ticks of the
    // first.
    EXPECT_FALSE(Find<Toggle>("Option1").IsOn());
    Run("click Option2 \n click Button_确定 \n until _Wrong");
    EXPECT_FALSE(IsVisible("_Right"));
    EXPECT_EQ(TextOf("Item_正确答案(Clone)"), "3");
    Run("settle");
    Shot("wrong");

    // The first question was left without being confirmed, so it comes back with its ticks and
    // without a verdict. Options 1, 3 and 4 together are right.
    Run("click Button_上一题 \n gone _Wrong");
    EXPECT_TRUE(Find<Toggle>("Option1").IsOn() && Find<Toggle>("Option3").IsOn());
    Run("click Option4 \n click Button_确定 \n until _Right \n settle");
    Shot("right");

    // A confirmed question keeps its verdict and its tick, and can no longer be changed.
    Run("click Button_下一题 \n until _Wrong");
    EXPECT_TRUE(Find<Toggle>("Option2").IsOn());
    EXPECT_FALSE(Find<Toggle>("Option3").IsInteractable() || Find<Button>("Button_确定").IsInteractable());
}

TEST_F(MediaJourney, ADocumentShowsItsParagraphsAndOpensItsPictures) {
    auto& path = ViewModelBinder::Add<ImageWordViewModel>().Path;
    // One child of the content is not a paragraph and is taken off the count.
    const auto paragraphs = [] { return Find<RectTransform>("Scroll View/Viewport/Content").Owner().ChildCount() - 1; };
    Run("click Document \n settle");
    EXPECT_EQ(TextOf("TitleText"), "眼球的结构");
    EXPECT_EQ(paragraphs(), 5);
    Shot("document");
    Run("click image(Clone) \n settle");
    EXPECT_EQ(TextOf("Header/Name"), "眼球的剖面");
    Run("click Header/Button_Close \n gone ImagePreviewPage");

    // A new path loads its document at once, while the panel stays open. The paragraph without
    // content counts as well, which makes two.
    path.SetValue(home.Write("other.json", R"({"Title": "另一篇", "Paragraphs": [{}, {"Content": "正文"}]})"));
    EXPECT_EQ(paragraphs(), 2);
    // The text breaks off within the title. The paragraphs of the document before are cleared, but
    // its title stays.
    ExpectError("cut.json");
    path.SetValue(home.Write("cut.json", R"({"Title": "残)"));
    EXPECT_EQ(paragraphs(), 0);
    EXPECT_EQ(TextOf("TitleText"), "另一篇");

    Run("click Button_Close \n gone ImageWordPanel");
    EXPECT_EQ(path.Value(), "");
    Run("click Document \n settle");
    EXPECT_EQ(paragraphs(), 5);
}

TEST_F(MediaJourney, MusicPlaysFromTheShippedList) {
    Run("click EveningMusic \n settle \n frames 40");
    const AudioSource* music = AudioManager::Instance().Owner().Get<AudioSource>();
    ASSERT_TRUE(music && music->IsPlaying());
    EXPECT_EQ(music->clip->name, "evening");
    Shot("menu");
    // The source is asked some frames after the click, so the music need not stop within the same
    // frame.
    Run("click NoMusic \n frames 20");
    EXPECT_FALSE(music->IsPlaying());
}

} // namespace
} // namespace soma::test
