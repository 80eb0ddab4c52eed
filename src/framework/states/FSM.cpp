/*
 * Keeps states in a list that is searched by name and passes enter, exit and update calls to the
 * one that `CurrentState` names. The current state is stored as a name and looked up afresh for
 * each call.
 */
#include "framework/states/FSM.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace soma {

void FSM::AddState(std::shared_ptr<IFSMState> state) {
    if (!state)
        return;
    if (Find(state->Name()))
        throw std::invalid_argument("状态重复：" + state->Name());
    mStates.emplace_back(state->Name(), state);
}

void FSM::EnterState(std::string name) {
    if (name == CurrentState)
        return;
    if (const auto current = Current()) {
        Log::Info("退出状态{}", CurrentState);
        current->OnExit();
    }
    // Both callbacks still see the old name, because `CurrentState` changes only after `OnEnter`
    // returns.
    if (const auto next = Find(name))
        next->OnEnter();
    CurrentState = std::move(name);
}

void FSM::UpdateState() {
    if (const auto current = Current())
        current->Update();
}

void FSM::Dispose() {
    // The member list is emptied first, so a state that calls back from `Dispose` finds no states.
    for (const auto& [name, state] : std::exchange(mStates, {}))
        state->Dispose();
}

std::shared_ptr<IFSMState> FSM::Find(std::string_view name) const {
    for (const auto& [listed, state] : mStates)
        if (listed == name)
            return state;
    return nullptr;
}

} // namespace soma
