#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "framework/collections/SimpleList.h"
#include "framework/undo/IBaseCommand.h"

namespace soma {

/// Oldest first.
using CommandList = SimpleList<std::shared_ptr<IBaseCommand>>;

/// The undo list. Beyond `count` commands the oldest is forgotten; there is no redo.
class CommandManager : public Object {
public:
    explicit CommandManager(int count) : StackCount(count) {}

    /// Does the command and records it. One that throws is not recorded.
    virtual void Excute(std::shared_ptr<IBaseCommand> command);
    virtual void Undo();
    /// Forgets the commands without undoing them.
    virtual void OnReset() { commandList = {}; }

protected:
    CommandList commandList;
    int StackCount;
};

/// The same list as a component.
class CommandManagerBase : public Component {
public:
    int StackCount = 50;

    void ExcuteCommand(std::shared_ptr<IBaseCommand> command);
    void UndoCommand();

    void Describe(Fields& fields) override;

protected:
    CommandList undoCommandList;
};

} // namespace soma
