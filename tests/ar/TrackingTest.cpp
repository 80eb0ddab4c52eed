/*
 * Feeds the AR tracker made-up sightings and checks where a book's model and the camera end up,
 * then tests image targets by themselves. The fixture writes the cards, StartAR writes the page
 * pictures, switches to AR and notes the targets by name, and See reports a page to the tracker as
 * a camera would. See and Hold work only after StartAR, which fills in the targets and the tracker
 * they use. The ImageTarget tests at the end need no fixture.
 */
#include "BookFixture.h"
#include "ar/modes/VRARMgr.h"
#include "ar/tracking/ARTargetController.h"
#include "engine/tracking/PageFilm.h"
#include "support/PagedBook.h"

namespace soma::test {
namespace {

// See reports this same pose for whatever page it names, so a model's expected place depends on
// its card alone.
const Pose PagePose{{0.2f, -0.1f, 2}, FromEuler({40, 10, 20})};
const ARTransfrom OnPageA{{0.1f, 0.2f, -0.3f}, {270, 30, 0}, 0.25f}, OnPageB{.scale = 0.5f};

std::string SamplePage(std::string_view name) {
    return fmt::format("{}/samples/pages/{}", Folders::Share(), name);
}

/// AR has started without a camera, and the test says what the tracker sees. "A" is made of three templates and "B"
/// of one; "Missing" has no folder, and "Broken" cannot be loaded.
class TrackingTest : public BookFixture {
protected:
    TrackingTest() {
        EXPECT_TRUE(ARCardInfo{.transform = OnPageA}.Save(WriteModel(folder / "A")));
        EXPECT_TRUE(ARCardInfo{.transform = OnPageB}.Save(WriteModel(folder / "B", SmallModel(ModelType::ANIMATION))));
        // Unlike "Missing", this folder exists, but a lone brace is no complete document. The log
        // is later expected to name the folder.
        folder.Write("Broken/ARConfig.dat", "{");
        // Nothing here writes this file, so no real pictures mix with the sightings of See. It is
        // set before a test can switch to AR, and the permission test replaces it.
        ARCameraSession::Source = folder / "no camera.mp4";
    }

    void StartAR(const std::vector<std::string>& names) {
        // The pages all get the same picture. They are told apart by the runtime id that See
        // passes on, not by recognition.
        for (const std::string& name : names)
            ASSERT_TRUE(Picture::Load(SamplePage("Eye.jpg"))->Resized({420, 297}).Save(folder / (name + ".jpg")));
        List(names);
        ARBookXML::GetModelList();
        modes.SetVRAR(RUNMODEL::AR);
        // Collected before the wait below, which ends only when the world finds no such component.
        // The handles still lead to the targets after that.
        for (ARTargetController* target : World::FindComponents<ARTargetController>())
            targets[target->TargetName] = target;
        tracker = World::FindComponent<ARTargetTracker>();
        ASSERT_TRUE(RunUntil([] { return !World::FindComponent<ARTargetController>(); }));
    }

    // An empty name gives a frame without sightings, which is how a test loses the page. A name
    // that StartAR did not get throws from at().
    void See(const std::string& name) {
        CameraFrame frame;
        if (!name.empty())
            frame.sightings.push_back({.targetId = targets.at(name)->Target()->RuntimeID(), .pose = PagePose.Matrix()});
        tracker->UpdateFrame({frame});
    }

    /// Until the load and the delay are over.
    void Hold(const std::string& name) {
        See(name);
        ASSERT_TRUE(RunUntil([&] { return !manager.IsLoading(); }));
        Pass(0.5f);
        // Reported once more, so that the test goes on with the page in sight.
        See(name);
    }

    /// The cube "Right" lies at x = 1.1 in its model.
    static void ExpectOnPage(const ARTransfrom& stored) {
        // The page's pose is applied to the card's transform and that to the cube. With the scale
        // 0.25 of "A" the cube lies 0.275 from the model's origin, with the 0.5 of "B" 0.55, so a
        // mixed-up card shows.
        const Pose model{stored.localPosition, FromEuler(stored.localEulerAngles), Vec3(stored.scale)};
        EXPECT_THAT(Part("Right").Position(), Near(TransformPoint(PagePose.Matrix() * model.Matrix(), {1.1f, 0, 0})));
        EXPECT_THAT(Camera::Main()->Owner().Position(), Near(Vec3()));
    }

    VRARMgr modes;
    ARViewModel& state = ViewModelBinder::Add<ARViewModel>();
    std::map<std::string, Handle<ARTargetController>> targets;
    Handle<ARTargetTracker> tracker;
};

TEST_F(TrackingTest, AModelStandsOnItsPageAndGoesBackWhenThatIsLost) {
    StartAR({"A", "B"});
    Hold("A");
    ExpectOnPage(OnPageA);

    Hold("B");
    EXPECT_TRUE(state.ARTrackered.Value());
    EXPECT_EQ(ShownPath(), folder / "B");
    ExpectOnPage(OnPageB);

    See("");
    // At 0.35 seconds the model is hidden; after 0.5 in all it is back at its own place, no longer
    // moved by the page.
    Pass(0.35f);
    EXPECT_FALSE(World::Find("Right"));
    Pass(0.15f);
    EXPECT_THAT(Part("Right").Position(), Near(Vec3(1.1f, 0, 0)));
    EXPECT_FALSE(targets["B"]->Owner().IsActive());
    EXPECT_TRUE(SimpleContext::Get<ICameraController>()->Forbidden);

    Hold("B");
    // No time passes before the check: leaving AR has to put the model back at once, even with its
    // page in sight.
    modes.SetVRAR(RUNMODEL::VR);
    EXPECT_THAT(Part("Right").Position(), Near(Vec3(1.1f, 0, 0)));
}

TEST_F(TrackingTest, APageFoundDuringAnotherLoadGetsItsOwnModel) {
    StartAR({"A", "B"});
    See("A");
    ASSERT_FALSE(state.IsARLoading.Value());
    // No frame runs between the two sightings, so "B" is found before what "A" set off is over.
    See("B");
    ASSERT_TRUE(RunUntil([&] { return state.IsARLoading.Value(); }));
    Pass(0.5f);
    EXPECT_EQ(ShownPath(), folder / "B");
    ExpectOnPage(OnPageB);
}

TEST_F(TrackingTest, APageWithoutAModelDoesNotCarryTheLastOne) {
    StartAR({"A", "Broken", "Missing"});
    for (const char* name : {"Broken", "Missing"}) {
        // Each round first puts a model on a page, or there would be nothing to carry over to the
        // next.
        Hold("A");
        ExpectOnPage(OnPageA);
        Hold(name);
        EXPECT_FALSE(World::Find("Right")) << name;
    }
    EXPECT_TRUE(log.Contains("ARConfig 不存在,路径:" + folder / "Broken"));
}

TEST_F(TrackingTest, ACentreTargetStandsStillAndTheCameraMoves) {
    StartAR({"A"});
    tracker->CenterTarget = CenterMode::FirstTarget;
    Hold("A");
    EXPECT_THAT(targets["A"]->Owner().Position(), Near(Vec3()));
    // The relation of page and camera is the same as before with the parts exchanged: seen from
    // the camera, the origin lies where the page was reported.
    EXPECT_THAT(Camera::Main()->Owner().ToLocal({}), Near(PagePose.position));
    EXPECT_THAT(TransformPoint(ARCameraSession::ImageRotation(90), axis::Up), Near(axis::Right));
}

TEST_F(TrackingTest, ABookWithoutCardsHasNoTargets) {
    StartAR({"A"});
    modes.SetVRAR(RUNMODEL::VR);
    StartAR({});
    // The second start does not clear the map, so this is still the handle from the first. It is
    // empty because that target is gone.
    EXPECT_FALSE(targets["A"]);
}

TEST_F(TrackingTest, APermissionThatComesAfterTheStopOpensNoCameraUntilTheNextStart) {
    ARCameraSession::Source = SamplePage("Eye.jpg");
    modes.SetVRAR(RUNMODEL::AR);
    // AR is left before a frame has run. An answer to the request can only come during the frames
    // below, when it must open nothing.
    modes.SetVRAR(RUNMODEL::VR);
    Frames(2);
    EXPECT_FALSE(log.Contains("use AR camera device"));
    modes.SetVRAR(RUNMODEL::AR);
    Frames(2);
    EXPECT_TRUE(Camera::Main()->backgroundTexture);
    modes.Quit();
    EXPECT_FALSE(Camera::Main()->backgroundTexture || Camera::Main()->customProjection);
}

TEST(ImageTarget, TargetDataIsAHeadingAndAPicture) {
    const std::string data =
        "{\"name\":\"eye\",\"scale\":2}\n" + std::string(AsText(*Files::Read(SamplePage("Eye.jpg"))));
    EXPECT_EQ(ImageTarget::FromTargetData(AsBytes(data)).value().scale, 2);
    // In turn these lack everything, lack the line end and the picture, and have a heading
    // followed by bytes that are no picture.
    for (const std::string_view broken : {"", "{}", "{}\nno picture"})
        EXPECT_FALSE(ImageTarget::FromTargetData(AsBytes(broken)));
}

// A file compiled of another picture is refused as the page is read, and the page is learned from the picture decoded
// then, with one warning and without trying the file again.
TEST(ImageTarget, APageWhoseCompiledFileIsRefusedIsLearnedFromThePictureReadWithOneWarning) {
    const Picture page = PageOfBook(0);
    const Bytes file = page.EncodeJpeg().value();
    const Bytes ofAnother = PictureTarget::Learn(PageOfBook(1)).value().Compiled();
    ImageTarget::Making making(ImageTarget::Making::Kind::ImageFile, file, "p0", 2,
                               ImageTarget::Making::Compiled{ofAnother, "p0.jpg.features"});
    const LogCapture log;
    EXPECT_FALSE(making.Read());
    // Checked between the two steps, so the one warning expected below must come from Learn.
    EXPECT_THAT(log.Lines(LogKind::Warning), testing::IsEmpty());
    const auto target = making.Learn();
    ASSERT_TRUE(target) << target.error();
    EXPECT_EQ(target->name, "p0");
    EXPECT_EQ(target->scale, 2);
    EXPECT_THAT(log.Lines(LogKind::Warning),
                testing::ElementsAre(
                    testing::AllOf(testing::HasSubstr("p0.jpg.features"), testing::HasSubstr("another picture"))));

    const auto tracker = PictureTracker::Create().value();
    tracker->Add(target->learned);
    const Lens lens = Lens::Usual({640, 480});
    // The data must work and not just bear the right name: given this target alone, the tracker
    // finds it once in a shot of page 0.
    EXPECT_EQ(tracker->Process(PageFilm(page, lens).Shoot({.pose = {{0, 0, 1.4f}}}), lens).size(), 1u);
}

} // namespace
} // namespace soma::test
