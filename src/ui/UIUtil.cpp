#include "ui/UIUtil.h"

#include <algorithm>

#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/events/PhysicsRaycaster.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "framework/services/SimpleContext.h"
#include "ui/input/ITouchEvent.h"

namespace soma {
namespace {

/// From 0 to 1 across the camera's picture, and the depth.
Vec3 ViewportPoint(const Camera& camera, Vec3 position) {
    const Vec3 pixel = camera.WorldToScreenPoint(position);
    const Rect picture = camera.PixelRect();
    return {(Vec2(pixel) - picture.min) / picture.Extent(), pixel.z};
}

} // namespace

bool UIUtil::CheckUIRayCast() {
    const auto canvases = Canvas::Roots();
    if (canvases.empty())
        return false;
    const auto tagged =
        std::ranges::find_if(canvases, [](const Canvas* canvas) { return canvas->Owner().Tag() == "UICanvas"; });
    const Canvas* canvas = tagged == canvases.end() ? canvases.front() : *tagged;
    const ITouchEvent* touch = SimpleContext::Get<ITouchEvent>();
    return !canvas->HitsAt(touch ? touch->TouchPosition() : Vec2()).empty();
}

bool UIUtil::CheckUIRayCast(Vec2 screenPoint) {
    return EventSystem::IsOverUI(screenPoint) || PhysicsRaycaster::HitAt(screenPoint).object;
}

SceneObject* UIUtil::GetCurrentSelectUI() {
    // The mouse stays where it was while a finger presses elsewhere.
    const ITouchEvent* touch = SimpleContext::Get<ITouchEvent>();
    const auto hits = Canvas::AllHitsAt(touch ? touch->TouchPosition() : Input::MousePosition());
    return hits.empty() ? nullptr : &hits.back().graphic->Owner();
}

void UIUtil::AddChildForCanvas(SceneObject& parent, SceneObject& child) {
    child.SetParent(&parent, Keep::LocalPose);
    child.SetLayer(parent.Layer());
    child.SetLocalPose({});
    RectTransform::Of(child);
}

void UIUtil::AnchorUIChild(SceneObject& parent, SceneObject& child) {
    RectTransform* rectangle = child.Get<RectTransform>();
    if (!rectangle)
        return;
    const Vec2 position = rectangle->AnchoredPosition();
    const Vec2 size = rectangle->SizeDelta();
    child.SetParent(&parent, Keep::LocalPose);
    child.SetLayer(parent.Layer());
    rectangle->SetSizeDelta(size);
    rectangle->SetAnchoredPosition(position);
}

Vec3 UIUtil::WorldToUI(const Canvas& canvas, const Camera& camera, Vec3 position) {
    if (!IsInView(position))
        return {FarAway, FarAway, 0};
    const CanvasScaler* scaler = canvas.Owner().Get<CanvasScaler>();
    const Vec2 size = scaler ? scaler->ReferenceResolution() : RectTransform::RectOf(canvas.Owner()).Extent();
    return {size * (Vec2(ViewportPoint(camera, position)) - 0.5f), 0};
}

bool UIUtil::IsInView(Vec3 position) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return false;
    const Vec3 point = ViewportPoint(*camera, position);
    return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

Vec2 UIUtil::ScreenToUI(const Canvas& canvas, const Camera& camera, Vec3 position) {
    Log::Info("pos:{}", position);
    return RectTransform::Of(canvas.Owner()).ScreenToLocal(Vec2(camera.WorldToScreenPoint(position))).value_or(Vec2());
}

SceneObject& UIUtil::CreateButton(SceneObject& original, SceneObject* parent, const Pose& pose) {
    SceneObject& copy = Instantiate(original, parent ? parent : original.Parent());
    copy.SetLocalPose(pose);
    return copy;
}

void UIUtil::DestroyAll(std::vector<Handle<SceneObject>>& objects) {
    for (SceneObject* object : std::exchange(objects, {}))
        if (object)
            object->DestroyNow();
}

SceneObject& UIUtil::CreateButtonFor(const IButtonInfo& info, SceneObject& original,
                                     const Action<std::string>& action) {
    SceneObject& copy = CreateButton(original);
    Button& button = copy.GetOrAdd<Button>();
    button.OnClick.Add([action, id = info.GetID()] { action(id); });
    button.SetInteractable(info.GetEnable());
    if (Text* caption = copy.GetInChildren<Text>(Search::InactiveToo))
        caption->text = info.GetName();
    copy.SetActive(true);
    return copy;
}

} // namespace soma
