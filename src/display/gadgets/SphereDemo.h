#pragma once

#include "display/objects/ObjectViewBase.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/core/Fields.h"
#include "framework/objects/ObjectControlBase.h"

namespace soma {

struct SphereCommand {
    /// Carries a `Vec3`.
    static constexpr std::string_view SPHERE_MOVE = "SPHERE_MOVE";
};

/// Goes wherever "SPHERE_MOVE" says.
class SphereController : public ObjectControlBase {
public:
    void OnInit() override;
    void Excute(std::string_view code, const Any& message) override;
    void Move(Vec3 position) { Owner().SetPosition(position); }
};

/// While its collider is held, sends where the mouse has dragged it to, at a constant depth.
class SphereView : public ObjectViewBase {
    void Created() override;
    void Grab();
    void Update() override;
    Vec3 PointUnderMouse() const;

    bool mIsMsDown = false;
    float mDepth = 0;
    Vec3 mOffset;
};

/// A UI element that follows a drag, and sends the point on its canvas as "SPHERE_MOVE".
class DragCheck : public Component {
public:
    /// Keeps the element, though not the point it sends, inside the zone of `CheckPos`.
    bool _isCheckZone = false;

    static Vec2 CheckPos(float x, float y) { return glm::clamp(Vec2(x, y), Vec2(120, 320), Vec2(600, 920)); }
    void Describe(Fields& fields) override { fields.Add("_isCheckZone", _isCheckZone); }

private:
    void Created() override;
    void SetDraggedPosition(const PointerEvent& event);
};

class CubeView : public Component {};

/// Keeps its +z on the object that was its parent at the start.
class LookAtT : public Component {
public:
    Handle<SceneObject> target;

private:
    void FirstFrame() override { target = Owner().Parent(); }
    void Update() override;
};

} // namespace soma
