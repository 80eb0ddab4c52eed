#pragma once

#include <vector>

#include "engine/core/Action.h"
#include "engine/media/AudioSource.h"
#include "ui/views/InterfaceAnmElement.h"

namespace soma {

/// Switches the direct children of its object on and off one after another, each with its delay and clip. It switches
/// on all of them, so what is to stay hidden must lie deeper. A child with a manager of its own is nested, and renamed.
class InterfaceAnimManager : public Component {
public:
    std::vector<Handle<InterfaceAnmElement>> elementsList;
    /// Appears on its first frame.
    bool autoStart = true;
    /// Stored only.
    bool invertDelays = true, cloneDelays = false, autoLinearAppearDelay = true;
    /// Seconds since this phase began.
    float timer = 0;
    /// Appears and disappears for ever, with a rest of `timeBetweenLoops` seconds.
    bool testLoop = false;
    int timeBetweenLoops = 3;
    /// Scale the elements' delays, and are the length of a phase in seconds; an appear lasts half a second more.
    float appearDelay_SpeedMultiplier = 1;
    float disappearDelay_SpeedMultiplier = 1;
    AnimableState currentState = AnimableState::disappeared;
    bool useDelays = true;
    /// Played on the object's own sound source, if it has one.
    std::shared_ptr<AudioClip> openSound, closeSound;
    std::vector<Handle<InterfaceAnimManager>> nestedIAM;
    bool waitAppear_Nested = false;
    bool waitDisappear_Nested = false;

    /// Takes the children as they are now for its elements.
    void UpdateAnimClips();
    /// `action` runs at the end, and replaces the one given before. Refused during a disappear.
    virtual void startAppear(bool direct, Action<> action = {});
    virtual void startDisappear(bool direct, Action<> action = {});
    void endAppear();
    void endDisappear();
    /// Ends a running disappear now, with its completion.
    void FinishDisappear();
    bool isIAM_Root() const { return ParentManager() == nullptr; }

    void Describe(Fields& fields) override;

protected:
    void FirstFrame() override;
    void Update() override;
    void Disabled() override;

private:
    InterfaceAnimManager* ParentManager() const;
    /// Those whose object is still there.
    std::vector<InterfaceAnmElement*> Elements() const;
    void RefreshElements();
    /// Whether this frame is spent waiting for a nested manager to reach that state.
    bool WaitsFor(AnimableState state);

    void PlaySound(const std::shared_ptr<AudioClip>& sound, bool again) const;
    void StepAppear();
    void Appear(InterfaceAnmElement& element);
    void StepDisappear();
    void Disappear(InterfaceAnmElement& element);
    Routine DisappearNestedLater();
    /// Whether the parent's disappear takes the place of this one's completion.
    bool HandOverToParent();

    Handle<InterfaceAnimManager> mAwaited;
    Action<> mAppearAction;
    Action<> mDisappearAction;
    RoutineHandle mLateDisappear;
    bool mIsFirstDisappear = true;
};

} // namespace soma
