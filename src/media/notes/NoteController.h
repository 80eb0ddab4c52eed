#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/singletons/MonoSingleton.h"
#include "framework/undo/CommandManager.h"
#include "media/notes/InoteInfo.h"

namespace soma {

/// The hub of the pen tool: it turns requests into events, and keeps the text notes.
class NoteController : public MonoSingleton<NoteController, CommandManagerBase> {
public:
    Action<Color> OnSetBrushColor;
    Action<float> OnSetBrushSize;
    Action<> OnOpenBrush, OnCloseBrush, OnOpenEraser, OnCloseEraser, OnOpenArrow, OnCloseArrow;
    Action<> OnUndo, OnRedo;
    /// Note mode begins: no drawing tool is to be lit.
    Action<> OnOpenNote;
    /// The window's close button raises it twice.
    Action<> OnClose;

    std::vector<Handle<InoteInfo>> noteList;
    /// The note that was pressed last, until a tap elsewhere.
    Handle<InoteInfo> CurrentNotePanel;

    /// Takes up the thin red pen, freezes the windows that are shown and locks the camera.
    void Open();
    /// Undoes all that, and disposes the notes.
    void Close();
    /// For a scene that is unloaded: the windows and the notes are left as they are.
    void Clear();

    void SetBrushColor(Color color);
    /// From 0 to 3.
    void SetBrushSize(int index);
    void OpenBrush();
    void CloseBrush();
    void OpenEraser();
    void CloseEraser();
    void OpenArrow();
    void CloseArrow();
    void Undo();
    void Redo();
    /// Leaves a capture of the screen with `ImageManager`.
    void OnSave();

    /// Note mode, in which taps add notes.
    void OpenNote();
    void CloseNote();
    bool IsNoteOpen() const { return mIsNoteSwitch; }
    void CreateNote() {}
    /// A tap on the background. While a note is current it only ends that.
    void AddNote(SceneObject& parent, Vec3 position);
    /// A note from that template, in any mode. Null if the template cannot be loaded.
    InoteInfo* PlaceNote(const std::string& templateId, SceneObject& parent, Vec3 position);
    void RemoveNote(const InoteInfo* note);

protected:
    void Disabled() override { Dispose(); }

private:
    void Release();

    bool mIsNoteSwitch = false;
};

} // namespace soma
