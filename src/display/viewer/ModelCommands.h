#pragma once

#include "display/viewer/IShowObjectView.h"
#include "engine/scene/SceneObject.h"
#include "framework/undo/IBaseCommand.h"

namespace soma {

/// Shows or hides parts, and keeps the hidden list true to what is on screen. Its undo puts back what was drawn and
/// listed before, so it changes nothing that the command did not.
class VisibilityCommand : public ControlBaseCommand {
public:
    void Undo() override;

protected:
    /// `hideObjects` outlives the command.
    VisibilityCommand(ViewList parts, ViewList& hideObjects);
    void HideParts();
    void ShowParts();

    const ViewList mParts;

private:
    struct Before {
        Handle<IShowObjectView> part;
        bool wasDrawn;
    };

    void Remember(IShowObjectView& part);
    void ListIfHidden(IShowObjectView& part);

    ViewList& mHideObjects;
    ViewList mHiddenBefore;
    std::vector<Before> mBefore;
};

class CmdHideObject : public VisibilityCommand {
public:
    /// The parts leave `selection`, and the undo does not put them back.
    CmdHideObject(ViewList& selection, ViewList& hideObjects)
        : VisibilityCommand(selection, hideObjects), mSelection(&selection) {}
    CmdHideObject(IShowObjectView& part, ViewList& hideObjects) : VisibilityCommand({&part}, hideObjects) {}
    void Excute() override;

private:
    ViewList* mSelection = nullptr;
};

class CmdHideOtherObject : public VisibilityCommand {
public:
    CmdHideOtherObject(ViewList parts, ViewList& hideObjects) : VisibilityCommand(std::move(parts), hideObjects) {}
    void Excute() override { HideParts(); }
};

class CmdShowObject : public VisibilityCommand {
public:
    CmdShowObject(ViewList parts, ViewList& hideObjects) : VisibilityCommand(std::move(parts), hideObjects) {}
    void Excute() override { ShowParts(); }
};

class CmdShowAll : public CmdShowObject {
public:
    explicit CmdShowAll(ViewList& hideObjects) : CmdShowObject(hideObjects, hideObjects) {}
};

/// An operation on each of some parts, and its opposite.
template <void (IShowObjectView::*Do)(), void (IShowObjectView::*Reverse)()>
class PartCommand : public ControlBaseCommand {
public:
    explicit PartCommand(ViewList parts) : mParts(std::move(parts)) {}
    void Excute() override { Apply(Do); }
    void Undo() override { Apply(Reverse); }

private:
    void Apply(void (IShowObjectView::*operation)()) const {
        for (IShowObjectView* part : mParts)
            if (part)
                (part->*operation)();
    }

    ViewList mParts;
};

using CmdTransparent = PartCommand<&IShowObjectView::SetTransparent, &IShowObjectView::SetNoTransparent>;
using CmdNoTransparent = PartCommand<&IShowObjectView::SetNoTransparent, &IShowObjectView::SetTransparent>;
using CmdHighLight = PartCommand<&IShowObjectView::DisplayHighLight, &IShowObjectView::DisplayNormal>;
/// Inverting the selection cannot be undone.
class CmdReverseSelection : public ControlBaseCommand {};

/// Between two places in the world.
class CmdMoveObject : public ControlBaseCommand {
public:
    CmdMoveObject(SceneObject& target, Vec3 from, Vec3 to) : Target(target), InitPosition(from), FishPosition(to) {}
    void Excute() override { Target->SetPosition(FishPosition); }
    void Undo() override;

    Handle<SceneObject> Target;
    Vec3 InitPosition, FishPosition;
};

} // namespace soma
