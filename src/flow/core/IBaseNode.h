#pragma once

#include <string>

#include "framework/core/Any.h"
#include "framework/core/IDisposable.h"

namespace soma::flow {

enum class NodeState { READY, RUNNING, COMPLETE, FAILURE };

/// One step of a scripted sequence.
class IBaseNode : public virtual IDisposable {
public:
    virtual const std::string& ID() const = 0;
    virtual void SetID(std::string id) = 0;
    /// With the suffix that shows the state.
    virtual const std::string& NodeName() const = 0;
    /// Sets the name that the suffixes are appended to.
    virtual void SetNodeName(std::string name) = 0;

    virtual NodeState Tick() = 0;
    /// Once, until the next reset.
    virtual void OnEnter() = 0;
    /// On every tick, also after the node has completed.
    virtual NodeState OnRun() = 0;
    /// Once, at the first completion.
    virtual void OnExit() = 0;
    virtual void OnReset() = 0;
    /// Finishes the node without `OnExit`.
    virtual void OnStop() = 0;
};

/// A listener of node messages.
class IMessageNode {
public:
    virtual ~IMessageNode() = default;
    virtual void Excute(const Any& data) = 0;
};

} // namespace soma::flow
