/*
 * Turns pointer events on an image into calls on the line manager, which does the drawing. A press
 * begins a stroke, a drag extends it and a release ends it. Whether the image takes the pointer at
 * all decides if drawing is on.
 */
#include "media/notes/PencilDrawing.h"

#include "engine/assets/Builtin.h"
#include "engine/canvas/events/PointerEvents.h"
#include "engine/core/Log.h"

namespace soma {
namespace {

// Null if the main camera, its child or the camera component is missing; one error line stands for
// all three cases.
Camera* FindDrawingCamera() {
    const Camera* main = Camera::Main();
    const SceneObject* child = main ? main->Owner().Find("Camera") : nullptr;
    Camera* camera = child ? child->GetInChildren<Camera>() : nullptr;
    if (!camera)
        Log::Error("the pen cannot draw: the main camera has no child \"Camera\"");
    return camera;
}

} // namespace

PencilDrawing::PencilDrawing(Image& image)
    : imageCanvas(image),
      mLinePrefab(Builtin::Load<Template>("Prefabs/DrawLine/Line")),
      mCamera(FindDrawingCamera()),
      mPen(image.Owner(), mCamera) {
    image.takesPointer = true;
    // The image is fully transparent but still takes the pointer, so what lies behind it stays
    // visible.
    image.color = colors::White.WithAlpha(0);
    PointerEvents& events = image.Owner().GetOrAdd<PointerEvents>();
    events.OnDown.Add(this, &PencilDrawing::OnPointerDown);
    events.OnDrag.Add(this, &PencilDrawing::OnPointerDrag);
    events.OnUp.Add(this, &PencilDrawing::OnPointerUp);
}

void PencilDrawing::OnPointerDown(const PointerEvent& event) {
    // Without a camera or a line template no stroke is begun.
    if (mCamera && mLinePrefab && IsOnSheet(event.position))
        mPen.LineFeatureOnClickBegan(*mLinePrefab);
}

void PencilDrawing::OnPointerDrag(const PointerEvent& event) {
    // Both ends of the movement have to map onto the sheet; the previous position is recovered
    // from the delta.
    if (IsOnSheet(event.position) && IsOnSheet(event.position - event.delta))
        mPen.LineFeatureOnClickHold();
}

void PencilDrawing::OnSetPencilOrEraserActive(bool active) {
    // The image may be destroyed before the sheet, and the painter still calls this on release.
    if (imageCanvas)
        imageCanvas->takesPointer = active;
}

} // namespace soma
