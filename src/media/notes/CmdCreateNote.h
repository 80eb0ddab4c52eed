/*
 * Places a note on Excute and disposes of it on Undo; executing again asks NoteController for a
 * note at the same parent and position, and mNote then refers to that one.
 */
#pragma once

#include "framework/undo/IBaseCommand.h"
#include "media/notes/NoteController.h"

namespace soma {

class CmdCreateNote : public ControlBaseCommand {
public:
    CmdCreateNote(SceneObject& parent, Vec3 position) : mParent(parent), mPosition(position) {}

    void Excute() override {
        mNote = NoteController::Instance().PlaceNote("Bundles/Prefabs/UI/UI/ModelNotePanel", *mParent, mPosition);
    }
    void Undo() override {
        if (mNote)
            mNote->Dispose();
    }

private:
    Handle<SceneObject> mParent;
    Vec3 mPosition;
    Handle<InoteInfo> mNote;
};

} // namespace soma
