/*
 * Turns a camera's settings and its object's pose into view and projection matrices, and converts
 * points between screen and world with them. PixelRect decides which pixels are covered, and the
 * size taken from it shapes the current view. The cameras that run are kept in a list, from which
 * the main one is chosen and all are returned by depth. Drawing itself is left to the frame
 * renderer.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedSet.h"
#include "engine/render/Fingerprint.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Texture.h"

namespace soma {
namespace {

OrderedSet<Camera> running;
Handle<Camera> lastMain;

bool HasMainTag(const Camera* camera) {
    return camera && camera->Owner().Tag() == Camera::MainTag;
}

Size SizeOf(const Rect& pixels) {
    // At least one pixel each way, so that the aspect never divides by zero.
    return glm::max(Size(pixels.Extent()), 1);
}

} // namespace

// Prefers the camera it gave last, while that one runs and keeps its tag, then the first running
// one with the tag. Failing both, it returns the remembered camera although that may be switched
// off, or null if there was none.
Camera* Camera::Main() {
    if (HasMainTag(lastMain) && lastMain->IsRunning())
        return lastMain;
    for (Camera* camera : running.Items())
        if (HasMainTag(camera))
            return lastMain = camera;
    return lastMain;
}

std::vector<Camera*> Camera::All() {
    // A copy, so that sorting leaves the order that Main searches in as it is.
    std::vector<Camera*> cameras = running.Items();
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Rect Camera::PixelRect() const {
    if (targetTexture)
        return {{0, 0}, Vec2(targetTexture->GetSize())};
    const Vec2 screen(FrameRenderer::Current().ScreenSize());
    // The edges are rounded, not the size, so neighbours meet without a gap: on 1001 pixels,
    // viewports that share the edge 0.3 both put it at 300.
    return {glm::round(viewport.min * screen), glm::round(viewport.max * screen)};
}

float Camera::Aspect() const {
    const Vec2 size(SizeOf(PixelRect()));
    return size.x / size.y;
}

View Camera::CurrentView() const {
    return ViewFor(SizeOf(PixelRect()));
}

View Camera::ViewFor(Size size) const {
    const Quat rotation = glm::normalize(Owner().Rotation());
    View view{.position = Owner().Position(), .forward = rotation * axis::Forward, .size = size};
    // The conjugate is the inverse only for a rotation of length 1, hence the normalizing above.
    // The object's scale does not enter.
    view.worldToView = glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -view.position);

    const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
    // The orthographic size is half the height: 5 at an aspect of 2 shows 20 by 10.
    const Vec2 half = Vec2(aspect, 1) * orthographicSize;
    if (customProjection)
        view.projection = *customProjection;
    else if (orthographic)
        view.projection = glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    else
        view.projection = glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
    view.worldToClip = view.projection * view.worldToView;
    return view;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const View view = CurrentView();
    const Vec4 clip = view.worldToClip * Vec4(point, 1);
    // A point in the camera's own plane has no place on the screen; it is put at the middle of the
    // rectangle.
    const Vec2 normalized = std::abs(clip.w) > 1e-12f ? Vec2(clip) / clip.w : Vec2();
    return {PixelRect().min + (normalized + 1.f) * 0.5f * Vec2(view.size), view.DepthOf(point)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    // Solved in view space: inverting the whole matrix loses too much between near and far planes that lie far apart.
    const View view = CurrentView();
    const Vec2 normalized = (Vec2(point) - PixelRect().min) / Vec2(view.size) * 2.f - 1.f;
    const Vec4 onAxis = view.projection * Vec4(0, 0, point.z, 1);
    // Sideways movement must not change w, so w is taken from the point on the axis at the same
    // depth. With a 90 degree field of view, an aspect of 1 and a w of 10, a normalized 0.5 lies 5
    // to the side.
    const Vec2 sideways = glm::inverse(glm::mat2(view.projection)) * (normalized * onAxis.w - Vec2(onAxis));
    // A vector on the left multiplies by the transpose, which undoes the rotation.
    return view.position + Vec3(sideways, point.z) * glm::mat3(view.worldToView);
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, nearClip});
    // Two points under the same pixel give the direction, for perspective and orthographic views
    // alike. The ray starts at the near plane, so distances along it count from there.
    return {origin, Normalized(ScreenToWorldPoint({point, nearClip + 100}) - origin)};
}

void Camera::Render() {
    if (targetTexture)
        FrameRenderer::Current().Render(*this, *targetTexture);
    else
        Log::Error("The camera \"{}\" has no target texture to draw into", Owner().Path());
}

Picture Camera::Capture(Size size) const {
    RenderTexture target(glm::max(size, 1));
    FrameRenderer::Current().Render(*this, target);
    return target.Read();
}

void Camera::Describe(Fields& fields) {
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("orthographic", orthographic);
    fields.Add("orthographicSize", orthographicSize);
    fields.Add("nearClip", nearClip);
    fields.Add("farClip", farClip);
    fields.Add("depth", depth);
    fields.Add("layers", layers);
    fields.Add("clear", clear);
    fields.Add("backgroundColor", backgroundColor);
    fields.Add("backgroundTexture", backgroundTexture);
    fields.Add("viewportMin", viewport.min);
    fields.Add("viewportMax", viewport.max);
    fields.Add("targetTexture", targetTexture);
}

// Pose, field of view and clip planes come in through the matrices. A new setting that changes the
// picture but neither matrix needs adding here.
void Camera::AddTo(Fingerprint& fingerprint) const {
    const View view = CurrentView();
    fingerprint.Add(view.worldToView, view.projection, view.size, layers, clear, backgroundColor);
    fingerprint.Add(backgroundTexture ? backgroundTexture->Revision() : 0);
}

void Camera::Created() {
    if (!lastMain && HasMainTag(this))
        lastMain = this;
}

void Camera::Enabled() {
    running.Add(this);
}

void Camera::Disabled() {
    running.Remove(this);
    // Remembered so that Main can still return a camera when no tagged one is running.
    if (HasMainTag(this))
        lastMain = this;
}

} // namespace soma
