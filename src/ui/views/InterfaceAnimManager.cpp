/*
 * Runs the appear and disappear of a group of child objects as a state machine. startAppear and
 * startDisappear set currentState, Update steps the running phase once a frame, and endAppear or
 * endDisappear closes it; a direct call skips the steps. Children with a manager of their own run
 * their own phases: the parent starts them, may wait on one through mAwaited, and can have its
 * disappear ended by one. The phases work on elementsList, so UpdateAnimClips has to run before
 * them.
 */
#include "ui/views/InterfaceAnimManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace soma {

using enum AnimableState;

namespace {

constexpr float RestAfterAppear = 0.5f;

// An element stays at appearing once it is switched on, while a manager moves on to appeared, so
// both count as shown.
bool IsVisible(AnimableState state) {
    return state == appearing || state == appeared;
}

void SwitchOff(InterfaceAnmElement& element) {
    element.currentState = disappeared;
    element.gameObjectRef->SetActive(false);
}

// A nested element's own state stays at disappearing while its manager works, so the manager's
// state is read instead.
bool IsGone(const InterfaceAnmElement* element) {
    return (element->Nested() ? element->Nested()->currentState : element->currentState) == disappeared;
}

bool IsPlayingOut(const InterfaceAnmElement& element) {
    const Animator* animator = element.animator;
    return animator && animator->CurrentState() == element.DisappearClip() && animator->NormalizedTime() < 1;
}

} // namespace

// Looks one level up and no further: with a plain object in between, a manager below another still
// counts as a root.
InterfaceAnimManager* InterfaceAnimManager::ParentManager() const {
    return Owner().Parent() ? Owner().Parent()->Get<InterfaceAnimManager>() : nullptr;
}

std::vector<InterfaceAnmElement*> InterfaceAnimManager::Elements() const {
    std::vector<InterfaceAnmElement*> elements;
    for (InterfaceAnmElement* element : elementsList)
        if (element && element->gameObjectRef)
            elements.push_back(element);
    return elements;
}

void InterfaceAnimManager::RefreshElements() {
    auto known = std::exchange(elementsList, {});
    std::erase(known, nullptr);
    for (InterfaceAnmElement* element : known)
        if (!element->gameObjectRef || element->gameObjectRef->Parent() != &Owner())
            element->Delete();
    for (SceneObject* child : Owner().Children()) {
        const int order = static_cast<int>(elementsList.size());
        const auto match = std::ranges::find_if(known, [&](const auto& each) { return each->gameObjectRef == child; });
        InterfaceAnmElement& element =
            match != known.end() ? **match : InterfaceAnmElement::Create(*child, order, false);
        element.sortID = order;
        element.UpdateProperties();
        elementsList.emplace_back(element);
    }
}

void InterfaceAnimManager::UpdateAnimClips() {
    RefreshElements();
    if (!isIAM_Root())
        return;
    nestedIAM.clear();
    for (InterfaceAnimManager* nested : Owner().GetAllInChildren<InterfaceAnimManager>(Search::InactiveToo)) {
        if (nested == this)
            continue;
        nested->autoStart = autoStart;
        nested->useDelays = useDelays;
        nested->timeBetweenLoops = timeBetweenLoops;
        nested->waitAppear_Nested = waitAppear_Nested;
        nested->waitDisappear_Nested = waitDisappear_Nested;
        // The number is the count taken so far: the first is Nested_IAM[0], the next
        // Nested_IAM[1].
        nested->Owner().SetName(fmt::format("Nested_IAM[{}]", nestedIAM.size()));
        nested->UpdateAnimClips();
        nestedIAM.emplace_back(nested);
    }
}

void InterfaceAnimManager::startAppear(bool direct, Action<> action) {
    // Stored before the state is checked, so a call during a running appear still replaces what
    // endAppear will run.
    mAppearAction = std::move(action);
    if (currentState == disappearing)
        return Log::Warning("QELVO : start appear not available if disappear in progress");
    if (currentState != disappeared)
        return;
    // startAppear takes effect from disappeared alone, so nested managers are brought to that
    // state before their turn comes.
    for (const InterfaceAnmElement* element : Elements())
        if (InterfaceAnimManager* nested = element->Nested())
            nested->startDisappear(true);
    Owner().SetActive(true);
    if (!direct) {
        PlaySound(openSound, true);
        timer = 0;
        currentState = appearing;
        return;
    }
    for (InterfaceAnmElement* element : Elements()) {
        element->gameObjectRef->SetActive(true);
        if (InterfaceAnimManager* nested = element->Nested())
            nested->startAppear(true);
        element->currentState = appearing;
    }
    endAppear();
}

void InterfaceAnimManager::endAppear() {
    Log::Info("显示完毕!!");
    currentState = appeared;
    mAwaited = nullptr;
    // The member is emptied before the call, so the action may itself store a new one.
    std::exchange(mAppearAction, {})();
}

void InterfaceAnimManager::startDisappear(bool direct, Action<> action) {
    mDisappearAction = std::move(action);
    // An interrupted appear is mirrored: with a multiplier of 1, a disappear that begins 0.25
    // seconds into it starts at 0.75, not 0.
    if (IsVisible(currentState))
        timer = currentState == appearing ? disappearDelay_SpeedMultiplier - timer : 0;
    if (direct) {
        for (const InterfaceAnmElement* element : Elements())
            if (InterfaceAnimManager* nested = element->Nested())
                nested->startDisappear(true);
        endDisappear();
    } else if (currentState != disappearing) {
        // A nested manager still awaited from the appear would hold StepDisappear back before it
        // could tell that manager to go.
        mAwaited = nullptr;
        currentState = disappearing;
    }
}

void InterfaceAnimManager::endDisappear() {
    mLateDisappear.Stop();
    mAwaited = nullptr;
    currentState = disappeared;
    for (InterfaceAnmElement* element : Elements()) {
        // Set before the object is switched off, so that the nested Disabled finds no running
        // disappear to finish.
        if (InterfaceAnimManager* nested = element->Nested())
            nested->currentState = disappeared;
        SwitchOff(*element);
    }
    // The first completion is dropped, as the first direct disappear in FirstFrame just sets the
    // starting state. A hand-over does not use up that first time, since the exchange is then not
    // reached.
    if (!HandOverToParent() && !std::exchange(mIsFirstDisappear, false))
        std::exchange(mDisappearAction, {})();
}

// Switches off this manager's object, then looks at the parent. If the parent is a root in
// mid-disappear, its first element ends that disappear for the whole group, while later elements
// leave it running. The parent's endDisappear sets nested states directly, so it does not come
// back here.
bool InterfaceAnimManager::HandOverToParent() {
    InterfaceAnimManager* parent = ParentManager();
    if (!parent)
        return false;
    Owner().SetActive(false);
    if (parent->currentState != disappearing)
        return false;
    if (!parent->isIAM_Root())
        return true;
    const auto siblings = parent->Elements();
    const auto self = std::ranges::find(siblings, this, &InterfaceAnmElement::Nested);
    if (self != siblings.end() && self == siblings.begin())
        parent->endDisappear();
    return self != siblings.end();
}

void InterfaceAnimManager::FinishDisappear() {
    // Disabled queues this for the end of the frame, when the disappear may already be over.
    if (currentState != disappearing)
        return;
    // startDisappear overwrites the stored action with an empty one, so a copy is taken first and
    // run here. It thus runs even when endDisappear would have skipped it.
    const Action<> action = mDisappearAction;
    startDisappear(true);
    action();
}

void InterfaceAnimManager::FirstFrame() {
    UpdateAnimClips();
    // A disappear requested before the first frame is completed here, and autoStart is then passed
    // over.
    if (currentState == disappearing)
        return FinishDisappear();
    startDisappear(true);
    if (autoStart)
        startAppear(false);
}

void InterfaceAnimManager::Disabled() {
    // Without updates the disappear would never end. Not at once, as the object is in the middle of a change.
    if (currentState == disappearing)
        World::AtEndOfFrame({this, &InterfaceAnimManager::FinishDisappear});
}

void InterfaceAnimManager::Update() {
    if (currentState == appearing)
        StepAppear();
    else if (currentState == disappearing)
        StepDisappear();
    else if (testLoop && currentState == appeared)
        startDisappear(false);
    else if (testLoop)
        startAppear(false);
}

// The callers return before they advance the timer, so the phase stands still during a wait. The
// frame that sees the state reached is still spent; the next one goes on.
bool InterfaceAnimManager::WaitsFor(AnimableState state) {
    if (!mAwaited)
        return false;
    if (mAwaited->currentState == state)
        mAwaited = nullptr;
    return true;
}

void InterfaceAnimManager::PlaySound(const std::shared_ptr<AudioClip>& sound, bool again) const {
    AudioSource* source = Owner().GetEnabled<AudioSource>();
    // StepDisappear asks for closeSound every frame with again false, so it starts when the clip
    // changes and not on each frame after that.
    if (source && (std::exchange(source->clip, sound) != sound || again))
        source->Play();
}

void InterfaceAnimManager::StepAppear() {
    if (WaitsFor(appeared))
        return;
    for (InterfaceAnmElement* element : Elements()) {
        element->SetLayerWeights(1);
        const bool isDue = !useDelays || timer > element->timeAppear * appearDelay_SpeedMultiplier;
        if (isDue && element->currentState == disappeared)
            Appear(*element);
    }
    timer += Clock::Delta();
    // An element with timeAppear 1 is due once the timer is past the multiplier, so the added rest
    // leaves time to switch it on. With the default values the phase lasts 1.5 seconds, or 1 + 3 =
    // 4 with testLoop.
    if (timer > appearDelay_SpeedMultiplier + (testLoop ? timeBetweenLoops : RestAfterAppear))
        endAppear();
}

void InterfaceAnimManager::Appear(InterfaceAnmElement& element) {
    element.gameObjectRef->SetActive(true);
    if (element.animator && !element.AppearClip().empty())
        element.animator->Play(element.AppearClip());
    if (InterfaceAnimManager* nested = element.Nested()) {
        nested->startAppear(false);
        // If several nested managers are due in one frame, the last one is awaited.
        if (waitAppear_Nested)
            mAwaited = nested;
    }
    element.currentState = appearing;
}

void InterfaceAnimManager::StepDisappear() {
    if (WaitsFor(disappeared))
        return;
    const auto elements = Elements();
    for (InterfaceAnmElement* element : elements)
        if (!useDelays || timer > element->timeDisappear * disappearDelay_SpeedMultiplier)
            Disappear(*element);
    const auto isLeaving = [](const InterfaceAnmElement* element) { return element->currentState == disappearing; };
    // An element that is already switched off makes this false, while an empty list makes it true.
    if (!mLateDisappear.IsRunning() && std::ranges::all_of(elements, isLeaving))
        mLateDisappear = Start(DisappearNestedLater());
    timer += Clock::Delta();
    PlaySound(closeSound, false);
    if (timer >= disappearDelay_SpeedMultiplier + (testLoop ? timeBetweenLoops : 0) &&
        std::ranges::all_of(elements, IsGone))
        endDisappear();
}

// Called every frame for an element that is due, and acts by its state: a shown one starts its
// clip, or is switched off at once if none can play, and a leaving one is switched off when the
// clip is over. A nested one is left to its manager.
void InterfaceAnimManager::Disappear(InterfaceAnmElement& element) {
    if (InterfaceAnimManager* nested = element.Nested()) {
        if (!IsVisible(nested->currentState))
            return;
        nested->startDisappear(false);
        element.currentState = disappearing;
        if (waitDisappear_Nested)
            mAwaited = nested;
    } else if (IsVisible(element.currentState)) {
        element.SetLayerWeights(0);
        element.currentState = disappearing;
        const std::string clip = element.DisappearClip();
        if (!element.animator || clip.empty() || !element.animator->Play(clip))
            SwitchOff(element);
    } else if (element.currentState == disappearing && !IsPlayingOut(element)) {
        SwitchOff(element);
    }
}

Routine InterfaceAnimManager::DisappearNestedLater() {
    // A second, or a second for each clip that an element's animator plays at once.
    int clips = 1;
    for (const InterfaceAnmElement* element : Elements())
        if (const Animator* animator = element->animator; animator && element->gameObjectRef->IsActiveInHierarchy())
            clips = std::max(clips, animator->ClipCount());
    co_await Seconds(static_cast<float>(clips));
    for (const InterfaceAnmElement* element : Elements())
        if (InterfaceAnimManager* nested = element->Nested(); nested && IsVisible(nested->currentState))
            nested->startDisappear(false);
    // A nested manager ends here whatever its timer says; a root goes on until StepDisappear finds
    // its elements gone. endDisappear stops this very routine, so it comes last.
    if (!isIAM_Root())
        endDisappear();
}

// Lists the settings; running state such as timer and currentState is left out.
void InterfaceAnimManager::Describe(Fields& fields) {
    fields.Add("autoStart", autoStart);
    fields.Add("invertDelays", invertDelays);
    fields.Add("cloneDelays", cloneDelays);
    fields.Add("timeBetweenLoops", timeBetweenLoops);
    fields.Add("testLoop", testLoop);
    fields.Add("autoLinearAppearDelay", autoLinearAppearDelay);
    fields.Add("appearDelay_SpeedMultiplier", appearDelay_SpeedMultiplier);
    fields.Add("disappearDelay_SpeedMultiplier", disappearDelay_SpeedMultiplier);
    fields.Add("useDelays", useDelays);
    fields.Add("openSound", openSound);
    fields.Add("closeSound", closeSound);
    fields.Add("waitAppear_Nested", waitAppear_Nested);
    fields.Add("waitDisappear_Nested", waitDisappear_Nested);
}

} // namespace soma
