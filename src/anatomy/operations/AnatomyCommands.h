/*
 * Defines the undoable changes to model parts and the list that keeps them. `PartsCommand` fixes
 * the course of a change, going through its views and then reporting, while its subclasses supply
 * only the change to one view and its opposite. `AnatomyCommandMgr` runs the commands and passes
 * the list's length on to the view model.
 */
#pragma once

#include "anatomy/AnatomyViewModel.h"
#include "anatomy/operations/IModelView.h"
#include "framework/undo/CommandManager.h"

namespace soma::anatomy {

using PartList = std::vector<Handle<IAnatomyModelView>>;

/// An undo list that publishes its length as `CmdStackCount`.
class AnatomyCommandMgr : public CommandManager {
public:
    explicit AnatomyCommandMgr(int count);

    void Excute(std::shared_ptr<IBaseCommand> command) override;
    void Undo() override;

private:
    Handle<AnatomyViewModel> mViewModel;
};

/// Changes some parts, and then tells which. Undoing also takes their highlight away.
class PartsCommand : public IBaseCommand {
public:
    using Report = Action<const PartList&>;

    // Without reports, so whoever uses this form has to keep track of the part's state.
    explicit PartsCommand(IAnatomyModelView& view) : mViews{&view} {}
    explicit PartsCommand(PartList views, Report excuteAction = {}, Report undoAction = {});

    // Final, so that a subclass cannot skip the report. It changes `Apply` and `Revert` instead.
    void Excute() final;
    void Undo() final;

private:
    virtual void Apply(IAnatomyModelView& view) const = 0;
    virtual void Revert(IAnatomyModelView& view) const = 0;

    // The same views serve both directions, and stay fixed once the command is made.
    PartList mViews;
    Report mExcuteAction;
    Report mUndoAction;
};

// Undoing shows the part whatever it was before, so only parts that are visible should be passed
// in.
class CmdHideModel : public PartsCommand {
public:
    using PartsCommand::PartsCommand;

private:
    void Apply(IAnatomyModelView& view) const override { view.Hide(); }
    void Revert(IAnatomyModelView& view) const override { view.Show(); }
};

// As with hiding, a part that was X-rayed already would wrongly turn opaque on undo, so it should
// be left out.
class CmdTransparent : public PartsCommand {
public:
    using PartsCommand::PartsCommand;

private:
    void Apply(IAnatomyModelView& view) const override { view.SetTransparent(); }
    void Revert(IAnatomyModelView& view) const override { view.SetOpaque(); }
};

/// Between two world positions.
class CmdMoveObject : public IBaseCommand {
public:
    // Only records the positions; the part moves when the command is executed.
    CmdMoveObject(SceneObject& part, Vec3 start, Vec3 end) : mPart(part), mStart(start), mEnd(end) {}

    void Excute() override { MoveTo(mEnd); }
    void Undo() override { MoveTo(mStart); }

private:
    void MoveTo(Vec3 position) const;

    Handle<SceneObject> mPart;
    Vec3 mStart;
    Vec3 mEnd;
};

} // namespace soma::anatomy
