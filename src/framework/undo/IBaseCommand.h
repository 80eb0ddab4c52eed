#pragma once

#include "engine/core/Object.h"
#include "framework/core/IDisposable.h"

namespace soma {

/// An operation that carries all it needs to be done and undone.
class IBaseCommand {
public:
    virtual ~IBaseCommand() = default;
    virtual void Excute() = 0;
    virtual void Undo() = 0;
};

class ControlBaseCommand : public Object, public IBaseCommand, public virtual IDisposable {
public:
    void Dispose() override {}
    void Excute() override {}
    void Undo() override {}
};

} // namespace soma
