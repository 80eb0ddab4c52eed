/*
 * Works an orbiting camera by the messages of the CAMERA area and by direct calls, and checks the
 * view it comes to. The fixture registers the classes, brings up the manager, adds the camera and
 * then makes it the active one by message, in that order. Tests give a request, let frames pass
 * and read yaw, pitch, distance and pivot from the controller's data. Flights matter most here:
 * how long they last, what they block and how they end.
 */
#include "camera/CameraClasses.h"
#include "camera/CameraControlManager.h"
#include "camera/CameraManage.h"
#include "camera/CameraRotateController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "framework/FrameworkClasses.h"
#include "framework/objects/ObjectControlBase.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace soma::test {
namespace {

using Request = MessageData<Any, Action<>>;

class OrbitCameraTest : public EngineTest {
protected:
    OrbitCameraTest() {
        RegisterFrameworkClasses();
        RegisterCameraClasses();
        // Called only to bring the manager into being before the first message is sent.
        CameraControlManager::Instance();
        orbit = SceneObject::Create("Main Camera").Add<Camera>().Owner().Add<CameraRotateController>();
        Send("CAM_ACTIVE_CAMERA", "ROTATE_CAMERA");
        Frames();
    }

    static void Send(std::string_view code, const Any& message = {}) {
        ManagerCenter::Dispatch(AreaCode::CAMERA, code, message);
    }
    static SceneObject& Box(Vec3 position, float size, SceneObject* parent = nullptr) {
        SceneObject& box = SceneObject::Create("Box", parent);
        box.SetLocalPose({position, {}, Vec3(size)});
        box.Add<BoxCollider>();
        return box;
    }
    // Describes a view by a child camera that looks at the target from the given distance. The
    // first child is no camera, so a search that just takes the first one fails. The camera is
    // disabled and serves only as a mark.
    static SceneObject& Reference(float yaw, float pitch, float distance) {
        SceneObject& target = SceneObject::Create("Reference");
        SceneObject::Create("Not the camera", &target);
        SceneObject& eye = SceneObject::Create("Eye", &target);
        eye.SetLocalEuler({pitch, yaw, 0});
        eye.SetLocalPosition(-eye.Forward() * distance);
        eye.Add<Camera>().SetEnabled(false);
        return target;
    }

    /// Yaw, pitch and distance.
    Vec3 View() const { return {Vec2(orbit->GetCameraData()->InitAngle), orbit->GetCameraData()->InitDis}; }
    Vec3 Pivot() const { return orbit->GetCameraData()->Position; }
    // Counts frames until the arrival is reported. A result of 100 means that the flight did not
    // arrive.
    int FramesToReach(SceneObject& target) {
        bool arrived = false;
        int frames = 0;
        orbit->MoveToTarget(&target, [&] { arrived = true; });
        for (; !arrived && frames < 100; ++frames)
            Frames();
        return frames;
    }

    Handle<CameraRotateController> orbit;
};

TEST_F(OrbitCameraTest, PresetsEndExactlyOnTheirSide) {
    // The order matters: "NO_SUCH" follows "TO_BACK" and expects the same place, as an unknown
    // preset must change nothing. The sides are as the controller has them, with "TO_TOP" ending
    // below the pivot at y = -10.
    const std::pair<const char*, Vec3> presets[] = {
        {"TO_TOP", {0, -10, 0}}, {"TO_BOTTOM", {0, 10, 0}}, {"TO_LEFT", {10, 0, 0}},  {"TO_RIGHT", {-10, 0, 0}},
        {"TO_BACK", {0, 0, 10}}, {"NO_SUCH", {0, 0, 10}},   {"TO_FRONT", {0, 0, -10}}};
    for (const auto& [preset, position] : presets) {
        Send("CAM_EXCUTE", preset);
        Pass(1.2f);
        EXPECT_THAT(orbit->Owner().Position(), Near(position)) << preset;
        EXPECT_EQ(View(), Vec3(orbit->DealX(), orbit->DealY(), 10)) << preset;
    }
}

TEST_F(OrbitCameraTest, SettingsStartAsPitchAndYawAndResetAsYawAndPitch) {
    const auto settings = std::make_shared<RotateCameraData>();
    // The first angle, 30, is read as the pitch when the settings arrive, which gives yaw 45 and
    // pitch 30. A reset reads the same pair as yaw 30 and pitch 45.
    settings->BasicData = {4, {30, 45, 0}, {1, 2, 3}};
    Send("CAM_INIT", settings);
    // Neither an empty message nor one of another type may disturb the settings just given.
    Send("CAM_INIT");
    Send("CAM_INIT", "no settings");
    EXPECT_EQ(View(), Vec3(45, 30, 4));
    EXPECT_EQ(Pivot(), Vec3(1, 2, 3));

    Send("CAM_EXCUTE", MessageData<Any, Any>{"RESET_AT_ONCE", Box({}, 2)});
    EXPECT_EQ(Pivot(), Vec3());
    Pass(1);
    // A box of size 2 has corners at a distance of √3 from its centre, and the camera stands three
    // times as far off, at about 5.2.
    EXPECT_THAT(View(), Near(Vec3(30, 45, 3 * std::sqrt(3.f))));

    orbit->SetMoveXYZ({1, 0, 0});
    Frames();
    Send("CAM_EXCUTE", "RESET");
    Pass(1.5f);
    EXPECT_EQ(View(), Vec3(30, 45, 4));
    // The distance returns to the 4 of the settings, but the pivot to the box and not to the (1,
    // 2, 3) of the settings.
    EXPECT_EQ(Pivot(), Vec3());
}

TEST_F(OrbitCameraTest, APlainTargetIsFittedByItsVisibleCollidersFromThePresentDirection) {
    orbit->SetToTarget(&Reference(90, 20, 10));
    SceneObject& model = SceneObject::Create("Model");
    Box({0, 0, 0}, 2, &model);
    Box({4, 0, 0}, 0.2f, &model);
    // This box has no size and the next is inactive, so neither may count. With the one at 50 the
    // mean of the centres would be 18.
    Box({50, 0, 0}, 0, &model);
    Box({60, 0, 0}, 1, &model).SetActive(false);

    EXPECT_EQ(FramesToReach(model), 8);
    // The pivot is the mean of the centres 0 and 4, not the middle of the joint bounds, which
    // would be 1.55. The distance is three times the way from there to the corner (4.1, 0.1, 0.1)
    // of the small box, about 6.3.
    EXPECT_THAT(Pivot(), Near(Vec3(2, 0, 0)));
    EXPECT_THAT(View(), Near(Vec3(90, 20, 3 * glm::length(Vec3(2.1f, 0.1f, 0.1f)))));

    SceneObject& bare = SceneObject::Create("A camera without children").Add<Camera>().Owner();
    bare.SetPosition({0, 5, 0});
    Send("CAM_SET_TO_TARGET", bare);
    // With nothing to measure the distance becomes 10, while the direction is kept.
    EXPECT_THAT(View(), Near(Vec3(90, 20, 10)));
    EXPECT_EQ(Pivot(), Vec3(0, 5, 0));
}

TEST_F(OrbitCameraTest, AFlightToAReferenceLastsByItsLargestChange) {
    EXPECT_NEAR(FramesToReach(Reference(60, 0, 10)), 18, 1);
    // The first flight turned 60 degrees in about 18 frames. This yaw lies 130 degrees further,
    // which would take 39 at that pace, but the flight is over after 30.
    EXPECT_EQ(FramesToReach(Reference(190, 350, 30)), 30);
    // The reference's angles come out within half a turn: 190 as -170 and 350 as -10.
    EXPECT_THAT(View(), Near(Vec3(-170, -10, 30)));
}

TEST_F(OrbitCameraTest, WhateverCutsIntoAFlightEndsItAndFreesTheGestures) {
    // Each of these leads to yaw 0, pitch 0, distance 10 and a pivot at the origin, so one set of
    // checks serves them all.
    const std::function<void()> interruptions[] = {
        [] { Send("CAM_EXCUTE", "RESET"); },
        [] { Send("CAM_SET_TO_TARGET", CameraBasicData{}); },
        [] { Send("CAM_SET_TO_TARGET", Reference(0, 0, 10)); },
        [] { Send("CAM_MOVT_TO_TARGET", Reference(0, 0, 10)); },
        [] { Send("CAM_INIT", std::make_shared<RotateCameraData>()); },
    };
    for (const auto& interrupt : interruptions) {
        orbit->SetMoveXYZ({1, 0, 0});
        orbit->MoveToTarget(&Box({90, 0, 0}, 1), [] { ADD_FAILURE() << "a flight that was cut short arrived"; });
        const float yaw = orbit->DealX();
        orbit->SetDealX(1);
        // A gesture during a flight is ignored, so the yaw is as it was.
        EXPECT_EQ(orbit->DealX(), yaw);
        Frames(5);
        interrupt();
        Pass(1.5f);
        EXPECT_THAT(View(), Near(Vec3(0, 0, 10)));
        EXPECT_EQ(Pivot(), Vec3());
        orbit->SetDealX(1);
        // The gesture works again, and one unit of it turns by ten degrees.
        EXPECT_FLOAT_EQ(orbit->DealX(), 10);
    }
}

TEST_F(OrbitCameraTest, ATargetMayBeNamedAndItsArrivalMayBeginTheNextFlight) {
    Box({3, 0, 0}, 1).Add<ObjectControlBase>();
    int arrivals = 0;
    Send("CAM_MOVT_TO_TARGET", Request{"Box", [&] {
                                           ++arrivals;
                                           EXPECT_EQ(Pivot(), Vec3(3, 0, 0));
                                           orbit->MoveToTarget(&Box({90, 0, 0}, 1));
                                       }});
    Frames(12);
    // A flight to a plain target takes 8 frames, so after 12 the first has arrived and the second
    // is under way. The gesture falls into it and must leave the yaw at 0.
    orbit->SetDealX(1);
    Pass(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(orbit->DealX(), 0);
    EXPECT_EQ(Pivot(), Vec3(90, 0, 0));
}

TEST_F(OrbitCameraTest, AFitOutOfReachLeavesTheViewAndAResetAlwaysBringsBackTheOpeningOne) {
    SceneObject& model = SceneObject::Create("Model");
    Box({0, 0, 0}, 1, &model);
    // The square of 1e30 is beyond a float, so a distance worked out from this box is not finite.
    Box({1e30f, 0, 0}, 1e25f, &model);
    const CameraBasicData opening{.InitDis = 12, .InitAngle = {30, 20, 0}, .Position = {0, 1, 0}};
    orbit->SetCameraData(opening);
    Pass(2);
    // The second round shows that the first left nothing behind that spoils a later fit or reset.
    for (int far = 0; far < 2; ++far) {
        orbit->MoveToTarget(&model);
        Pass(2);
        const Vec3 eye = orbit->Owner().Position();
        EXPECT_TRUE(std::isfinite(eye.x) && std::isfinite(eye.y) && std::isfinite(eye.z));
        orbit->SetCameraData(opening);
        Pass(2);
        EXPECT_THAT(View(), Near(Vec3(30, 20, 12)));
        EXPECT_EQ(Pivot(), Vec3(0, 1, 0));
    }
}

TEST_F(OrbitCameraTest, BadRequestsLeaveTheCameraWorking) {
    Send("CAM_MOVT_TO_TARGET", MessageData<Any>{"nobody"});
    Send("CAM_SET_TO_TARGET", Request{7, {}});
    Send("CAM_MOVT_TO_TARGET", MessageData<std::string, Action<>>{"Box", {}});
    for (const char* code : {"CAM_SET_TO_TARGET", "CAM_ACTIVE_CAMERA", "CAM_RAY_ON_UI", "CAM_LIGHT", "CAM_EXCUTE"})
        Send(code, 1);
    Send("CAM_ACTIVE_CAMERA", CameraCode::FPS_CAMERA);

    // Eight odd messages bring exactly these five warnings in this order, and none of them names
    // "CAM_EXCUTE".
    EXPECT_THAT(log.Lines(LogKind::Warning),
                testing::ElementsAre("发送消息类型不匹配！", "CAM_SET_TO_TARGET发送消息类型不匹配！",
                                     "CAM_ACTIVE_CAMERA发送消息类型不匹配！", "CAM_RAY_ON_UI发送消息类型不匹配！",
                                     "CAM_LIGHT发送消息类型不匹配！"));
    EXPECT_THAT(log.Lines(LogKind::Error), testing::ElementsAre("FPSCAMERA相机没有注册!"));
    orbit->SetDealX(72);
    Pass(1);
    // 72 units are 720 degrees. The yaw is not brought back into one turn.
    EXPECT_EQ(View(), Vec3(720, 0, 10));
}

TEST_F(OrbitCameraTest, AFrozenCameraCatchesUpAndItsLightsComeBack) {
    const auto& light = SceneObject::Create("Light", &orbit->Owner()).Add<Light>();
    Send("CAM_LIGHT", false);
    Send("CAM_RAY_ON_UI", true);
    Send("CAM_EXCUTE", "TO_BACK");
    Pass(1);
    EXPECT_EQ(View().x, 0);
    EXPECT_FALSE(light.IsRunning());

    // The freeze is not taken back by a message of its own. Making the camera active again is
    // enough, and the preset sent meanwhile is then carried out.
    Send("CAM_ACTIVE_CAMERA", "ROTATE_CAMERA");
    Send("CAM_LIGHT", true);
    Pass(1);
    EXPECT_EQ(View().x, 180);
    EXPECT_TRUE(light.IsRunning());
}

} // namespace
} // namespace soma::test
