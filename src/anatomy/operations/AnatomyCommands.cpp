/*
 * Runs and reverts undoable changes to model parts, and publishes the length of the undo list
 * after each step.
 */
#include "anatomy/operations/AnatomyCommands.h"

#include "framework/binding/ViewModelBinder.h"

namespace soma::anatomy {

AnatomyCommandMgr::AnatomyCommandMgr(int count)
    : CommandManager(count), mViewModel(ViewModelBinder::Add<AnatomyViewModel>()) {}

void AnatomyCommandMgr::Excute(std::shared_ptr<IBaseCommand> command) {
    CommandManager::Excute(std::move(command));
    // Read after the base class has changed the list, so that listeners get the new length.
    mViewModel->CmdStackCount.SetValue(commandList.Count);
}

void AnatomyCommandMgr::Undo() {
    CommandManager::Undo();
    mViewModel->CmdStackCount.SetValue(commandList.Count);
}

PartsCommand::PartsCommand(PartList views, Report excuteAction, Report undoAction)
    : mViews(std::move(views)), mExcuteAction(std::move(excuteAction)), mUndoAction(std::move(undoAction)) {}

// The report comes last, when the parts have already changed. The handles are followed unchecked,
// so the views must outlive the command.
void PartsCommand::Excute() {
    for (const auto& view : mViews)
        Apply(*view);
    mExcuteAction(mViews);
}

void PartsCommand::Undo() {
    for (const auto& view : mViews) {
        // Reverting alone may not do this: `SetOpaque` puts the materials back but leaves their
        // tint.
        view->SetNoHighlight();
        Revert(*view);
    }
    mUndoAction(mViews);
}

void CmdMoveObject::MoveTo(Vec3 position) const {
    // The part may have been destroyed since the move was recorded.
    if (mPart)
        mPart->SetPosition(position);
}

} // namespace soma::anatomy
