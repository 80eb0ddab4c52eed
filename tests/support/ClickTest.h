#pragma once

#include "camera/CameraClasses.h"
#include "camera/CameraControlManager.h"
#include "camera/CameraManage.h"
#include "drive/Hand.h"
#include "engine/assets/Builtin.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Template.h"
#include "support/ResourcesTest.h"
#include "ui/input/GestureTouchEvent.h"

namespace soma::test {

/// The touch service and the orbit camera, which starts 10 units in front of the origin, and a hand to work them.
class ClickTest : public ResourcesTest {
protected:
    /// Pixels from the top left.
    static inline const Vec2 Center{640, 360}, EmptySpace{640, 8}, OnPanel{20, 700};

    explicit ClickTest(Display display = Display::None) : ResourcesTest(display) {
        RegisterCameraClasses();
        SimpleContext::Regist<ITouchEvent>(std::make_shared<GestureTouchEvent>());
        Instantiate(*Builtin::Load<Template>("Rig/OrbitCamera")).KeepAcrossScenes();
        CameraControlManager::Instance().OnInit();
        CameraManage::Instance().ActiveCamera(CameraCode::ROTATE_CAMERA);
        Frames();
    }

    /// In the bottom left corner, under `OnPanel`.
    void AddPanel() {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<Canvas>();
        SceneObject& panel = SceneObject::Create("Panel", &canvas);
        panel.Add<Image>();
        RectTransform& rectangle = RectTransform::Of(panel);
        rectangle.SetAnchor(Anchor::BottomLeft);
        rectangle.SetOffsets({0, 0}, {100, 100});
        Frames();
    }

    static Vec2 PixelOf(Vec3 point) { return drive::Hand::Flip(CameraManage::Instance().WorldToScreenPoint(point)); }
    static ICameraController& Orbit() { return *SimpleContext::Get<ICameraController>(); }

    drive::Hand hand{app};
};

} // namespace soma::test
