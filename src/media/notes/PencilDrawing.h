#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/graphics/Image.h"
#include "media/notes/PencilLineMgr.h"

namespace soma {

/// Makes an image a clear sheet to draw on. The strokes become its children, and the main camera's child "Camera" draws
/// them; a scene without that camera gets an error line and no strokes.
class PencilDrawing : public Object {
public:
    explicit PencilDrawing(Image& image);

    Handle<Image> imageCanvas;

    void OnPointerDown(const PointerEvent& event);
    void OnPointerDrag(const PointerEvent& event);
    void OnPointerUp(const PointerEvent&) { mPen.LineFeatureOnClickReleased(); }

    void OnSetColor(Color color) { mPen.SetColor(color); }
    void OnSetSize(float size) { mPen.SetSize(size); }
    void OnSetArrowOrPencil(bool arrow) { mPen.SetArrowOrPencil(arrow); }
    /// Whether the sheet takes the pointer.
    void OnSetPencilOrEraserActive(bool active);
    void OnUndo() { mPen.Undo(); }
    void OnRedo() { mPen.Redo(); }
    void Clear() { mPen.Clear(); }

    /// The strokes alone.
    std::shared_ptr<Texture> ShotScreen(const Rect& rect) const { return PencilLineMgr::CaptureCamera(*mCamera, rect); }

private:
    bool IsOnSheet(Vec2 screenPoint) const { return imageCanvas->Transform().ScreenToLocal(screenPoint).has_value(); }

    std::shared_ptr<Template> mLinePrefab;
    Handle<Camera> mCamera;
    PencilLineMgr mPen;
};

} // namespace soma
