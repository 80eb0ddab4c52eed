/*
 * Drives the running application with mouse, wheel and finger steps and compares the camera's yaw,
 * pitch, distance and pivot with figures worked out by hand. A case begins at angles 0 and 0,
 * distance 10 and the pivot at the origin. After() adds a settle before it reads the pose, so its
 * values are taken at rest, while a plain Run() leaves the view in motion if the last step did.
 * Steps accumulate within a case, so an expected value often builds on the one before it.
 */
#include "camera/CameraManage.h"
#include "camera/DrawingLayer.h"
#include "engine/assets/SceneLoad.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Highlighter.h"
#include "framework/services/SimpleContext.h"
#include "shell/core/IProgressBar.h"
#include "support/Journey.h"
#include "support/Near.h"

namespace soma::test {
namespace {

class CameraJourney : public Journey {
protected:
    /// The model keeps under the pointer: 100 of 720 pixels, 10 units away behind 60 degrees.
    static inline const float PanOf100Pixels = 100.f / 720 * 2 * 10 * std::tan(glm::radians(30.f));

    CameraJourney() {
        Start({"dev", "camera"});
        Run("settle");
    }

    /// Yaw, pitch and distance once the steps have settled.
    Vec3 After(const std::string& steps) {
        Run(steps + "\n settle");
        const CameraBasicData pose = CameraManage::Instance().GetCameraData().value();
        return {pose.InitAngle.x, pose.InitAngle.y, pose.InitDis};
    }
    static Vec3 Pivot() { return CameraManage::Instance().GetCameraData()->Position; }
    // The names are joined without a separator, so a comparison with "Left" also proves that no
    // second face is lit.
    static std::string LitFaces() {
        std::string names;
        for (const Highlighter* highlighter : Highlighter::All())
            if (highlighter->IsOn())
                names += highlighter->Owner().Name();
        return names;
    }
    /// Fingers side by side from 800 pixels, 100 above the bottom, drawn 100 pixels to the right.
    void Swipe(int fingers) {
        // The x given is the middle of the row and fingers stand 100 pixels apart, so two fingers
        // around 850 start at 800 and 900.
        Run(fmt::format("fingers {} {} {} 100 0 10", fingers, 800 + 50 * (fingers - 1), drive::Hand::Flip({0, 100}).y));
    }
};

TEST_F(CameraJourney, TurnsAndZoomsWithinItsLimits) {
    // A pixel turns the view by half a degree: 100 pixels give 50.
    EXPECT_THAT(After("drag 900 600 1000 600 10"), Near(Vec3(50, 0, 10)));
    Swipe(1);
    // 500 pixels would be 250 degrees, so the pitch stops at 90, and the way back stops at -90.
    EXPECT_THAT(After("drag 1100 100 1100 600 10"), Near(Vec3(100, 90, 10)));
    EXPECT_THAT(After("drag 1100 600 1100 100 10"), Near(Vec3(100, -90, 10)));

    EXPECT_NEAR(After("pinch 900 500 200 220 1").z, 9.625, 1e-3);
    // A notch multiplies the distance by 0.88. From 20, fifty notches would give about 0.03, so
    // the lower limit of 0.1 takes over.
    EXPECT_NEAR(After("wheel 1").z, 9.625 * 0.88, 1e-3);
    EXPECT_FLOAT_EQ(After("wheel -12").z, 20);
    EXPECT_FLOAT_EQ(After("wheel 50").z, 0.1f);
}

TEST_F(CameraJourney, PansWithMouseAndFingersAlikeAndNeverDrifts) {
    // Also in the first pan, and in the first after a wheel notch.
    const float travel = PanOf100Pixels;
    After("drag 900 600 1000 600 10 right");
    EXPECT_THAT(Pivot(), Near(Vec3(-travel, 0, 0)));
    Swipe(2);
    After("frames 10");
    EXPECT_THAT(Pivot(), Near(Vec3(-2 * travel, 0, 0)));
    After("wheel 1 \n click RESET \n settle \n drag 900 600 1000 600 10 right");
    EXPECT_THAT(Pivot(), Near(Vec3(-travel, 0, 0)));

    for (const char* halt : {"frames 1", "wheel 1 \n frames 1"}) {
        // Run() and not After(), because the button must still be held when the pivot is read.
        Run(fmt::format("move 900 600 \n press right \n move 900 500 5 \n {}", halt));
        const Vec3 halted = Pivot();
        // Shows that the pan did move the pivot, without which the equality below would prove
        // nothing.
        EXPECT_LT(halted.y, 0);
        Run("frames 10 \n release right \n frames 10");
        EXPECT_EQ(Pivot(), halted) << halt;
    }
}

TEST_F(CameraJourney, GesturesAreWithheldOverAWindowAndUnderALock) {
    // Also once they have left it, from its title as from its body.
    const std::string gestures = "drag 100 50 200 60 5 \n drag 100 50 200 60 5 right \n wheel 2 \n"
                                 "drag 100 45 700 45 10 \n drag 100 120 700 600 10 right";
    EXPECT_EQ(After(gestures), Vec3(0, 0, 10));
    EXPECT_EQ(Pivot(), Vec3());

    ManagerCenter::Dispatch(AreaCode::CAMERA, "CAM_LOCK");
    EXPECT_EQ(After("drag 900 600 1000 600 5 \n wheel 2"), Vec3(0, 0, 10));
    ManagerCenter::Dispatch(AreaCode::CAMERA, "CAM_UNLOCK");
    // The yaw is 50 and not 100, so the drag made under the lock was not saved up.
    EXPECT_THAT(After("drag 900 600 1000 600 5"), Near(Vec3(50, 0, 10)));

    // One from the open view stops while the pointer is over the window, and goes on once it has left.
    const Rect window = RectTransform::Of(*Handle(World::Find("CameraWindow"))).ScreenRect();
    // ScreenRect counts y from the bottom and the steps count it from the top, hence the
    // subtraction from 720.
    const float right = window.max.x, bottom = 720 - window.min.y;
    const Vec3 turned = After("move 500 45 \n press \n move 100 45 20 \n move 100 500 20 \n release");
    // Only the stretch from 500 to the window's right edge turns the view. The pointer moves up to
    // 23 pixels a frame, about 11.4 degrees, which the tolerance of 12 allows for.
    EXPECT_NEAR(turned.x, 50 - (500 - right) / 2, 12);
    EXPECT_NEAR(turned.y, (500 - bottom) / 2, 12);
    After("click RESET \n settle \n move 500 45 \n press right \n move 100 45 20 \n release right");
    EXPECT_NEAR(Pivot().x, (500 - right) / 100 * PanOf100Pixels, 0.35f);
}

TEST_F(CameraJourney, TheCubeLightsOneFaceAndFliesToIt) {
    // This leaves the view at yaw 40 and pitch 30, between the two faces that are hovered.
    After("drag 900 600 980 660 10 \n hover Front \n hover Left");
    EXPECT_EQ(LitFaces(), "Left");
    Shot("lit");
    Run("hover RESET");
    EXPECT_EQ(LitFaces(), "");

    EXPECT_THAT(After("click Left"), Near(Vec3(90, 0, 7), 0.05f));
    EXPECT_THAT(After("drag 1100 500 1100 600 10 \n settle \n click Top"), Near(Vec3(0, 90, 7), 0.05f));
    // RESET is clicked without a settle after Focus, so it has to win over a flight that may still
    // be under way.
    EXPECT_EQ(After("click Focus \n click RESET"), Vec3(0, 0, 10));
    EXPECT_EQ(Pivot(), Vec3());
    EXPECT_THAT(After("drag 900 600 1000 600 10"), Near(Vec3(50, 0, 10)));
}

TEST_F(CameraJourney, AStillViewDrawsNothingAndTheDrawingCameraOnlyItsLayer) {
    const RenderCounters& counters = FrameRenderer::Current().Counters();
    Run("drag 900 600 1000 640 10 \n wheel 2 \n frames 22");
    // A copy, since counters is a reference that goes on counting.
    const RenderCounters atRest = counters;
    Run("frames 30");
    EXPECT_EQ(counters.screens, atRest.screens);
    Run("drag 900 600 920 600 1 \n frames 2");
    EXPECT_LE(counters.pictures - atRest.pictures, counters.screens - atRest.screens);

    for (const Camera* camera : Camera::All())
        EXPECT_EQ(camera->layers, camera == Camera::Main() ? ~(1u << layers::Drawing) : 1u << layers::Drawing);
}

TEST_F(CameraJourney, CameraInputAndUIOutliveAnEngineSceneAndFollowAResize) {
    World::LoadScene(*FindBuiltinScene("Empty"));
    EXPECT_EQ(World::Find("ViewCube"), nullptr);
    const Vec2 before = Where("RESET");
    EXPECT_THAT(After("resize 1920 1440 \n drag 900 600 1000 600 10"), Near(Vec3(50, 0, 10)));
    EXPECT_THAT(Where("RESET"), Near(before * 2.f, 6.f));
    Shot("resized");
    EXPECT_EQ(After("click RESET"), Vec3(0, 0, 10));
}

TEST_F(CameraJourney, TheLoadingBarCoversTheWindowsAndHoldsTheCamera) {
    auto& bar = *SimpleContext::Get<IProgressBar>();
    bar.SetProgress(0.5f);
    bar.SetInfo("眼球");
    bar.Show();
    EXPECT_EQ(After("drag 900 600 1000 600 5"), Vec3(0, 0, 10));
    EXPECT_EQ(TextOf("Info"), "眼球");
    // Asks the driver directly, because here a refused click is the expected result.
    EXPECT_FALSE(Driver().Click("RESET"));
    Shot("loading");
}

} // namespace
} // namespace soma::test
