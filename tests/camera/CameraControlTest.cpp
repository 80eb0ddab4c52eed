/*
 * Sends mouse and key events to a camera with a CameraControl and checks how it turns, zooms and
 * glides about its target. The camera starts 8 units from the target and looks straight at it. A
 * frame follows each event, so that a press and a move are not taken in together.
 */
#include "camera/CameraControl.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace soma::test {
namespace {

class CameraControlTest : public EngineTest {
protected:
    CameraControlTest() {
        // 350 is an upward pitch of 10 degrees. Limiting it as a plain number would make the first
        // turn jump.
        camera.SetEuler({350, 0, 0});
        camera.SetPosition(-camera.Forward() * 8.f);
        camera.Add<Camera>();
        camera.Add<CameraControl>().target = target;
        Frames();
    }

    void Send(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) {
            Input::Post(event);
            Frames();
        }
    }
    void Hold(Key key, float seconds) {
        Send({KeyEvent{key, true}});
        Pass(seconds);
        Send({KeyEvent{key, false}});
    }

    SceneObject& target = SceneObject::Create("Target");
    SceneObject& camera = SceneObject::Create("Camera");
};

TEST_F(CameraControlTest, TurnsFromAnUpwardPitchWithoutAJumpAndZoomsWithinItsLimits) {
    Send({MouseMoveEvent{{100, 100}}, MouseButtonEvent{MouseButton::Right}, MouseMoveEvent{{160, 100}}});
    Hold(Key::W, 6);
    // The drag of 60 pixels turns by 30 degrees, and the pitch stays.
    EXPECT_THAT(camera.Euler(), Near(Vec3(350, 30, 0), 0.05f));
    EXPECT_NEAR(glm::length(camera.Position()), 5, 0.01);
    Hold(Key::Down, 6);
    EXPECT_NEAR(glm::length(camera.Position()), 10, 0.01);
}

TEST_F(CameraControlTest, GlidesToThePickedObjectOnlyOnFAndDropsItsShift) {
    SceneObject& box = SceneObject::Create("Box").Add<BoxCollider>().Owner();
    box.SetPosition({3, 1, 0});
    Hold(Key::D, 0.1f);
    EXPECT_GT(camera.Position().x, 1);
    Send({MouseMoveEvent{camera.Get<Camera>()->WorldToScreenPoint(box.Position())}, MouseButtonEvent{}});
    EXPECT_EQ(target.Position(), Vec3());

    Hold(Key::F, 3);
    EXPECT_EQ(target.Position(), box.Position());
    // The box is again 8 units straight ahead, so nothing of the sideways shift is left.
    EXPECT_THAT(camera.Position() + camera.Forward() * 8.f, Near(box.Position(), 0.01f));
}

} // namespace
} // namespace soma::test
