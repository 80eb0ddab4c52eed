/*
 * Subscribes a drawing sheet to the controller's events, so that pen, arrow, colour, size, undo
 * and close requests act on it. The painter owns the sheet, and releasing it ends the
 * subscriptions too.
 */
#include "media/notes/Painter.h"

#include "engine/core/Log.h"
#include "media/notes/NoteController.h"

namespace soma::notes {
namespace {

// Turns the controller's brush sizes into stroke widths in the world: size 0.5 gives 0.05.
constexpr float WidthPerBrushSize = 0.1f;

} // namespace

Painter::Painter(Image& image) : mSheet(std::make_unique<PencilDrawing>(image)) {
    // The sheet owns the handlers, so they end with it.
    PencilDrawing* sheet = mSheet.get();
    const Action<> takePointer(sheet, [sheet] { sheet->OnSetPencilOrEraserActive(true); });
    const Action<> leavePointer(sheet, [sheet] { sheet->OnSetPencilOrEraserActive(false); });

    NoteController& hub = NoteController::Instance();
    hub.OnOpenBrush.Add(takePointer);
    hub.OnCloseBrush.Add(leavePointer);
    hub.OnCloseEraser.Add(leavePointer);
    hub.OnOpenArrow.Add(takePointer);
    // The arrow needs both handlers: one lets the sheet take the pointer, the other switches the
    // kind of stroke.
    hub.OnOpenArrow.Add(sheet, [sheet] { sheet->OnSetArrowOrPencil(true); });
    hub.OnCloseArrow.Add(sheet, [sheet] { sheet->OnSetArrowOrPencil(false); });
    hub.OnUndo.Add(sheet, &PencilDrawing::OnUndo);
    hub.OnRedo.Add(sheet, &PencilDrawing::OnRedo);
    hub.OnSetBrushColor.Add(sheet, &PencilDrawing::OnSetColor);
    hub.OnSetBrushSize.Add(sheet, [sheet](float size) { sheet->OnSetSize(size * WidthPerBrushSize); });
    hub.OnClose.Add(sheet, &PencilDrawing::Clear);
}

Painter::~Painter() {
    // Logs only if Dispose has not already released the sheet.
    if (mSheet)
        Log::Info("销毁Painter");
    Release();
}

void Painter::Dispose() {
    Log::Info("Dispose销毁Painter");
    Release();
}

void Painter::Release() {
    // Moving the sheet into a local empties the member, so a second call does nothing. The image
    // stops taking the pointer before the sheet is destroyed at the end of this scope.
    if (const auto sheet = std::move(mSheet))
        sheet->OnSetPencilOrEraserActive(false);
}

} // namespace soma::notes
