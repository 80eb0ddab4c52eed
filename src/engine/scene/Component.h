#pragma once

#include "engine/core/Class.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace soma {

class SceneObject;
enum class Keep;

/// One behaviour of a scene object, which owns it. Derived classes override the steps they need; an exception in a
/// step is logged and goes no further.
class Component : public Object {
public:
    /// The steps of every frame. Of the thousands of components in a model few have any, and a step that a class does
    /// not override is never called on it.
    enum Step : std::uint8_t { FirstFrameStep = 1, UpdateStep = 2, LateUpdateStep = 4 };

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Not yet there in the constructor: use `Created`.
    SceneObject& Owner() const { return *mOwner; }
    const Class& GetClass() const { return *mClass; }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: between the steps `Enabled` and `Disabled`.
    bool IsRunning() const { return mRunning; }

    /// Runs the routine's first step inside the call. The routine is stopped when this component is destroyed or its
    /// object deactivated; on an inactive object it is not started.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

    /// Removes this component at the end of the frame.
    void Destroy();
    /// Removes it at once. Its memory lasts to the end of the frame.
    void DestroyNow();

protected:
    /// A template or a copy has set the stored fields. Runs before `Created`, on inactive objects too, parents first.
    virtual void Restored() {}
    /// Once, as soon as the object is active, whether or not the component is enabled. Stored fields are set.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the first update.
    virtual void FirstFrame() {}
    virtual void Update() {}
    /// After all updates, routines, tweens and animation.
    virtual void LateUpdate() {}
    virtual void Disabled() {}
    /// Only after `Created`. Handles to this component and its object still work here.
    virtual void Destroyed() {}
    /// The object was given another parent.
    virtual void ParentChanged(Keep) {}
    /// The application is about to end; `Disabled` and `Destroyed` follow.
    virtual void Quitting() {}

private:
    friend class SceneObject;
    friend class TreeBuilder;
    friend class World;
    template <class T>
    friend constexpr std::uint8_t detail::OverriddenSteps();

    /// Runs the steps that bring the component in line with its flag and its object. Safe to re-enter.
    void Synchronize();
    void RunDestroyed();

    SceneObject* mOwner = nullptr;
    const Class* mClass = nullptr;
    bool mEnabled = true;
    bool mCreated = false;
    bool mRunning = false;
    bool mHadFirstFrame = false;
    bool mHasRoutines = false;
    bool mDying = false;
    bool mDestroyed = false;
};

namespace detail {

template <class T>
constexpr std::uint8_t OverriddenSteps() {
    // A class that inherits `Component`'s own step names it as a member of `Component`. An override that is out of
    // sight here, such as a private one, counts as a step.
    using Inherited = void (Component::*)();
    std::uint8_t steps = 0;
    if (!requires {
            { &T::FirstFrame } -> std::same_as<Inherited>;
        })
        steps |= Component::FirstFrameStep;
    if (!requires {
            { &T::Update } -> std::same_as<Inherited>;
        })
        steps |= Component::UpdateStep;
    if (!requires {
            { &T::LateUpdate } -> std::same_as<Inherited>;
        })
        steps |= Component::LateUpdateStep;
    return steps;
}

} // namespace detail

} // namespace soma
