/*
 * Takes a component through its life. `Synchronize` compares its flags with the state of its
 * object and runs the steps that are due, so changes of state set a flag first and then call it.
 * Destruction goes the same way: a dying component counts as inactive.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace soma {

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    Synchronize();
}

RoutineHandle Component::Start(Routine routine) {
    if (mDying || !mOwner->IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on \"{}\", which is inactive", mOwner->Path());
        return {};
    }
    // Set before the start, because the routine's first step runs inside it and may call
    // `StopRoutines`.
    mHasRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(mHasRoutines, false))
        Routines::StopAllOf(*this);
}

void Component::Destroy() {
    World::AtEndOfFrame({this, &Component::DestroyNow});
}

void Component::DestroyNow() {
    if (std::exchange(mDying, true))
        return;
    // With `mDying` set, this stops the routines and runs `Disabled`. `EndLife` waits until
    // `Destroyed` has run, since handles must still work there.
    Synchronize();
    RunDestroyed();
    EndLife();
    mOwner->Detach(*this);
}

void Component::Synchronize() {
    // Each step may switch things again, so every condition is read afresh.
    const auto isActive = [this] { return !mDying && mOwner->IsActiveInHierarchy(); };
    if (isActive() && !std::exchange(mCreated, true))
        Guarded([this] { Created(); });
    if (!isActive())
        StopRoutines();
    if (mRunning == (isActive() && mEnabled))
        return;
    // Flipped before the step runs, so that a call from within the step sees the new state.
    mRunning = !mRunning;
    World::SetRunning(*this, mRunning);
    Guarded([this] { mRunning ? Enabled() : Disabled(); });
}

void Component::RunDestroyed() {
    mDying = true;
    // A component that was never active gets no `Destroyed`.
    if (mCreated && !std::exchange(mDestroyed, true))
        Guarded([this] { Destroyed(); });
}

} // namespace soma
