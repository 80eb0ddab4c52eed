/*
 * Switches between states kept by id. An unlisted id goes through `CreateState`, and the state
 * made is kept for later visits.
 */
#include "framework/states/StateManager.h"

#include "engine/core/Log.h"
#include "framework/services/ReflectUtil.h"

namespace soma {

// A state may clear its manager, so each is called through a pointer of our own.

void StateManager::AddState(std::string stateID, std::shared_ptr<IState> state) {
    dicState.emplace(std::move(stateID), std::move(state));
}

void StateManager::EnterState(const std::string& stateID) {
    const auto listed = dicState.find(stateID);
    const auto next = listed == dicState.end() ? CreateState(stateID) : listed->second;
    if (!next)
        return Log::Error("类型不存在：{}", stateID);
    // Pointers are compared, not ids, so entering the current state under a second id also does
    // nothing.
    if (next == Laststate)
        return;
    // For a listed id this changes nothing; a new state is listed before any callback runs.
    AddState(stateID, next);
    if (const auto current = Laststate)
        current->OnExit();
    next->OnEnter();
    Laststate = next;
    Log::Info("Laststate:{}", next->ToString());
}

void StateManager::Clear() {
    // `Laststate` is emptied before `OnExit`, so a state that calls `Clear` from there is not
    // exited a second time.
    if (const auto current = std::exchange(Laststate, nullptr))
        current->OnExit();
    dicState.clear();
}

void StateManager::Update() {
    if (const auto current = Laststate)
        current->OnUpdate();
}

std::shared_ptr<IState> StateManager::CreateState(std::string_view stateID) {
    return ReflectUtil::Create<IState>(ClassKind::State, stateID);
}

} // namespace soma
