/*
 * Builds a drawing canvas on the child image "Sheet" and connects toggles and buttons to it by
 * their names. Toggles choose the current tool, while buttons act once per click. The canvas must
 * be created first, because some button actions take its address directly.
 */
#include "shell/dev/media/SketchPad.h"

#include "engine/assets/Builtin.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/core/Log.h"
#include "framework/util/Util.h"
#include "ui/UIEventCode.h"

namespace soma {

void SketchPad::Created() {
    mCanvas = std::make_unique<PencilDrawingCanvas>(*Util::GetChildComponent<Image>(Owner(), "Sheet"));
    const auto onTool = [this](std::string_view name, const Action<>& choose) {
        // A toggle also reports being switched off. Ignoring that means a change from pencil to
        // eraser runs only the eraser's action.
        Util::GetChildComponent<Toggle>(Owner(), name)->OnValueChanged.Add(this, [choose](bool on) {
            if (on)
                choose();
        });
    };
    onTool("Pencil", {this, [this] { mCanvas->TogglePencilWithSize(5); }});
    onTool("Eraser", {this, [this] { mCanvas->ToggleEraserWithSize(24); }});
    onTool("Sticker", {this, [this] { mCanvas->ToggleSticker(Builtin::Load<Texture>("logo")); }});

    const auto onClick = [this](std::string_view name, const Action<>& action) {
        Util::GetChildComponent<Button>(Owner(), name)->OnClick.Add(action);
    };
    onClick("Undo", {mCanvas.get(), &PencilDrawingCanvas::UnDo});
    onClick("Redo", {mCanvas.get(), &PencilDrawingCanvas::ReDo});
    onClick("Clear", {mCanvas.get(), &PencilDrawingCanvas::ClearCanvas});
    onClick("Save", {this, &SketchPad::Save});
    onClick("Close", {this, [this] { Owner().SetActive(false); }});
}

// The user sees a tip on success and on failure alike; the reason for a failure goes to the log
// only.
void SketchPad::Save() const {
    const auto saved = mCanvas->SaveToFile();
    if (!saved)
        Log::Error("{}", saved.error());
    ShowWindow("TipWindow", saved ? "保存成功" : "保存失败");
}

} // namespace soma
