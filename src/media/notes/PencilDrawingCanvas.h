#pragma once

#include <optional>

#include "engine/canvas/events/PointerEvent.h"
#include "engine/canvas/graphics/Image.h"
#include "media/notes/TextureDrawingAux.h"

namespace soma {

/// Makes an image a canvas whose pixels the pointer paints. The canvas has one pixel for each unit of the size that the
/// image has at this moment; sizes are radii in those pixels.
class PencilDrawingCanvas : public Object {
public:
    enum class Mode { Pencil, Eraser, Sticker };
    static constexpr std::string_view FILENAME = "Drawing.png";

    explicit PencilDrawingCanvas(Image& image);

    Handle<Image> imageCanvas;
    Color eraseColor = colors::White.WithAlpha(0);
    int DrawingSize = 5;

    void TogglePencilWithSize(int size);
    void ToggleEraserWithSize(int size);
    void ToggleSticker(std::shared_ptr<Texture> sticker);
    void SetColor(Color color) { mColor = color; }
    /// Whether the image takes the pointer.
    void OnSetPencilOrEraserActive(bool active) { imageCanvas->takesPointer = active; }

    void ClearCanvas() { mRaster.Clear(eraseColor); }
    void UnDo() { mRaster.Undo(); }
    void ReDo() { mRaster.ReDo(); }
    /// Without a path, as `FILENAME` in the writable folder.
    [[nodiscard]] Result<> SaveToFile() const;
    [[nodiscard]] Result<> SaveToFile(const std::string& filePath) const { return mRaster.SaveToFile(filePath); }

    void OnPointerDown(const PointerEvent& event);
    void OnPointerDrag(const PointerEvent& event);
    void OnPointerUp(const PointerEvent&) { mRaster.AddPencilDrawTexture(); }

private:
    std::optional<Vec2> ToCanvas(Vec2 screenPoint) const;
    bool IsErasing() const { return mMode == Mode::Eraser; }
    Color32 Ink() const { return Color32::From(IsErasing() ? eraseColor : mColor); }

    TextureDrawingAux mRaster;
    Mode mMode = Mode::Pencil;
    Color mColor = colors::Black;
    std::shared_ptr<Texture> mSticker;
};

} // namespace soma
