#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Class.h"
#include "framework/core/IDisposable.h"

namespace soma {

class IFSMState : public virtual IDisposable {
public:
    virtual std::string Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void Update() = 0;
};

class FSMStateBase : public Object, public IFSMState {
public:
    /// Without a name the state goes by its full class name.
    FSMStateBase() = default;
    explicit FSMStateBase(std::string name) : mName(std::move(name)) {}

    std::string Name() const override { return mName ? *mName : FullTypeName(typeid(*this)); }
    void SetName(std::string name) override { mName = std::move(name); }
    void OnEnter() override {}
    void OnExit() override {}
    void Update() override {}
    void Dispose() override {}

private:
    std::optional<std::string> mName;
};

/// Named states, switched and updated by their owner.
class FSM : public virtual IDisposable {
public:
    std::string CurrentState;

    /// Throws when the name is taken.
    void AddState(std::shared_ptr<IFSMState> state);
    /// An unknown name leaves no state to update.
    void EnterState(std::string name);
    void UpdateState();
    void Dispose() override;

private:
    std::shared_ptr<IFSMState> Find(std::string_view name) const;
    std::shared_ptr<IFSMState> Current() const { return CurrentState.empty() ? nullptr : Find(CurrentState); }

    /// Under the names they had when they were added.
    std::vector<std::pair<std::string, std::shared_ptr<IFSMState>>> mStates;
};

} // namespace soma
