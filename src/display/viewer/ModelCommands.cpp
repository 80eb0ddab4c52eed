/*
 * Undoable changes to parts. A visibility command takes its snapshot on construction, both of what
 * is drawn and of the hidden list, so whatever changes between construction and `Excute` is also
 * reversed by `Undo`.
 */
#include "display/viewer/ModelCommands.h"

#include "engine/core/Log.h"

namespace soma {

VisibilityCommand::VisibilityCommand(ViewList parts, ViewList& hideObjects)
    : mParts(std::move(parts)), mHideObjects(hideObjects), mHiddenBefore(hideObjects) {
    for (const auto& part : mParts)
        Remember(*part);
}

/// A group with children follows from them.
void VisibilityCommand::Remember(IShowObjectView& part) {
    const auto children = part.IsGroup() ? part.ChildViews() : std::vector<IShowObjectView*>();
    if (children.empty())
        mBefore.push_back({&part, part.IsDrawn()});
    for (IShowObjectView* child : children)
        Remember(*child);
}

void VisibilityCommand::HideParts() {
    for (const auto& part : mParts) {
        part->Hide();
        Log::Info("隐藏{}", part->ID);
        mHideObjects.Add(*part);
    }
}

void VisibilityCommand::ShowParts() {
    for (const auto& part : mParts)
        part->Show();
    // The list is emptied, then refilled with what is still not drawn. If it held a group of A and
    // B and only A was shown, the group now counts as drawn, and B is listed in its place.
    for (const auto& part : std::exchange(mHideObjects, {}))
        ListIfHidden(*part);
}

/// A group of which something is drawn again is listed as its parts that are not.
void VisibilityCommand::ListIfHidden(IShowObjectView& part) {
    if (!part.IsDrawn())
        mHideObjects.Add(part);
    else if (part.IsGroup())
        for (IShowObjectView* child : part.ChildViews())
            ListIfHidden(*child);
}

void VisibilityCommand::Undo() {
    for (const auto& [part, wasDrawn] : mBefore)
        if (part && part->IsDrawn() != wasDrawn)
            wasDrawn ? part->Show() : part->Hide();
    mHideObjects = mHiddenBefore;
}

void CmdHideObject::Excute() {
    HideParts();
    // Compares with the command's own copy of the parts, so shrinking the live selection does not
    // affect the test. Null entries stay.
    if (mSelection)
        mSelection->RemoveIf([&](const ViewList::Entry& part) { return part && mParts.Contains(*part); });
}

void CmdMoveObject::Undo() {
    if (Target)
        Target->SetPosition(InitPosition);
}

} // namespace soma
