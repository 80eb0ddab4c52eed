#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/bus/ControlBase.h"

namespace soma {

class IState {
public:
    virtual ~IState() = default;

    virtual void OnInit() = 0;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
    virtual void OnReset() = 0;
    virtual std::string ToString() const { return FullTypeName(typeid(*this)); }
};

/// Registered with `ClassKind::State`, a state is made on demand from its class name.
class StateBase : public Object, public IState, public virtual IDisposable {};

class StateModuleManager : public AreaManager<StateModuleManager> {};

/// Switches between states by id and updates the current one. `OnInit` and `OnReset` of a state are for its owner.
class StateManager : public ControlBase<StateModuleManager> {
public:
    /// The current state.
    std::shared_ptr<IState> Laststate;

    void OnInit() override {}
    void Excute(std::string_view, const Any&) override {}

    /// An id that is taken keeps its state.
    void AddState(std::string stateID, std::shared_ptr<IState> state);
    virtual void EnterState(const std::string& stateID);
    /// Exits the current state and forgets them all.
    virtual void Clear();

protected:
    void Update() override;
    virtual std::shared_ptr<IState> CreateState(std::string_view stateID);

    std::map<std::string, std::shared_ptr<IState>> dicState;
};

} // namespace soma
