/*
 * Paints pointer strokes into a texture that the image shows as its sprite. A press stamps a dot
 * or a sticker, a drag joins the last two positions, and a release passes the finished stroke to
 * the raster. Screen positions are first converted to pixels counted from the image's lower left
 * corner.
 */
#include "media/notes/PencilDrawingCanvas.h"

#include "engine/canvas/events/PointerEvents.h"
#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "engine/io/Paths.h"

namespace soma {

PencilDrawingCanvas::PencilDrawingCanvas(Image& image)
    : imageCanvas(image),
      mRaster(static_cast<int>(image.Transform().Width()), static_cast<int>(image.Transform().Height()), 1) {
    ClearCanvas();
    image.takesPointer = true;
    // White leaves the texture's colours untinted.
    image.color = colors::White;
    image.sprite = Sprite::FromTexture(mRaster.GetTexture());
    PointerEvents& events = image.Owner().GetOrAdd<PointerEvents>();
    events.OnDown.Add(this, &PencilDrawingCanvas::OnPointerDown);
    events.OnDrag.Add(this, &PencilDrawingCanvas::OnPointerDrag);
    events.OnUp.Add(this, &PencilDrawingCanvas::OnPointerUp);
}

void PencilDrawingCanvas::TogglePencilWithSize(int size) {
    mMode = Mode::Pencil;
    // Pencil and eraser share this one radius, so switching tools replaces it; a sticker leaves it
    // alone.
    DrawingSize = size;
}

void PencilDrawingCanvas::ToggleEraserWithSize(int size) {
    mMode = Mode::Eraser;
    DrawingSize = size;
}

void PencilDrawingCanvas::ToggleSticker(std::shared_ptr<Texture> sticker) {
    mMode = Mode::Sticker;
    // A null sticker is accepted here; the next press then logs an error and draws nothing.
    mSticker = std::move(sticker);
}

Result<> PencilDrawingCanvas::SaveToFile() const {
    return SaveToFile(paths::Join(Folders::Writable(), FILENAME));
}

void PencilDrawingCanvas::OnPointerDown(const PointerEvent& event) {
    const auto point = ToCanvas(event.position);
    if (!point)
        return;
    // Rounds to the nearest pixel, halves to the even one: 2.5 becomes 2 and 3.5 becomes 4.
    const Size at(glm::roundEven(*point));
    if (mMode != Mode::Sticker)
        mRaster.DrawCircleFill(at.x, at.y, DrawingSize, Ink(), IsErasing());
    else if (mSticker)
        mRaster.DrawTexture(at.x - mSticker->Width() / 2, at.y - mSticker->Height() / 2, *mSticker);
    else
        Log::Error("Sticker texture not set!");
}

void PencilDrawingCanvas::OnPointerDrag(const PointerEvent& event) {
    const auto from = ToCanvas(event.position - event.delta);
    const auto to = ToCanvas(event.position);
    // Stickers are placed by the press alone, so dragging does not smear them. A segment with an
    // end that cannot be mapped is left out.
    if (from && to && mMode != Mode::Sticker)
        mRaster.DrawPencil(*from, *to, DrawingSize, Ink(), IsErasing());
}

std::optional<Vec2> PencilDrawingCanvas::ToCanvas(Vec2 screenPoint) const {
    const RectTransform& transform = imageCanvas->Transform();
    const auto local = transform.ScreenToLocal(screenPoint);
    // Local positions count from the pivot, and subtracting the rectangle's minimum moves the
    // origin to its corner. For a 400 by 300 image with a central pivot, the minimum is (-200,
    // -150), so local (0, 0) becomes (200, 150). The result is not clamped to the canvas.
    return local ? std::optional(*local - transform.LocalRect().min) : std::nullopt;
}

} // namespace soma
