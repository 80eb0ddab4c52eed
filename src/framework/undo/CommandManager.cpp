/*
 * Gives the plain manager and the component the same bounded undo list through two shared helpers,
 * which work on whichever list they are passed.
 */
#include "framework/undo/CommandManager.h"

#include "engine/core/Fields.h"

namespace soma {
namespace {

void DoAndRecord(CommandList& commands, int bound, std::shared_ptr<IBaseCommand> command) {
    command->Excute();
    commands.Add(std::move(command));
    // Each call adds one command, so one removal is enough: with a bound of 2, the third command
    // pushes out the first.
    if (commands.Count > bound)
        commands.RemoveStart();
}

void UndoNewest(CommandList& commands) {
    // The command leaves the list only after `Undo` returns, so one that throws stays recorded.
    if (const auto newest = commands.Last()) {
        newest->Undo();
        commands.Remove(newest);
    }
}

} // namespace

void CommandManager::Excute(std::shared_ptr<IBaseCommand> command) {
    DoAndRecord(commandList, StackCount, std::move(command));
}

void CommandManager::Undo() {
    UndoNewest(commandList);
}

void CommandManagerBase::ExcuteCommand(std::shared_ptr<IBaseCommand> command) {
    DoAndRecord(undoCommandList, StackCount, std::move(command));
}

void CommandManagerBase::UndoCommand() {
    UndoNewest(undoCommandList);
}

void CommandManagerBase::Describe(Fields& fields) {
    fields.Add("StackCount", StackCount);
}

} // namespace soma
