/*
 * Moves values over time by calling a function with an eased factor once a frame. One static list
 * owns the states of the running tweens, while a `Tween` holds just a weak reference, so its calls
 * do nothing once the state is gone. `Start` adds a state, `AdvanceAll` steps those still playing
 * and then drops the ones that ended or lost their target.
 */
#include "engine/animation/Tween.h"

#include <numbers>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace soma {
namespace {

float SineIn(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float QuadIn(float t) {
    return t * t;
}

float CubicIn(float t) {
    return t * t * t;
}

// Turns an ease-in curve round so that it slows down at the end: `QuadIn` at 0.25 gives 1 - 0.75 *
// 0.75 = 0.4375.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

// Runs the curve at double speed in each half, the second one mirrored. With `QuadIn`, 0.25 gives
// 0.125 and 0.75 gives 0.875; both halves meet at 0.5.
float InOut(float (*in)(float), float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0 || progress >= 1)
        return Clamp01(progress);
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InSine:
        return SineIn(progress);
    case Ease::OutSine:
        return Out(SineIn, progress);
    case Ease::InOutSine:
        return InOut(SineIn, progress);
    case Ease::InQuad:
        return QuadIn(progress);
    case Ease::OutQuad:
        return Out(QuadIn, progress);
    case Ease::InOutQuad:
        return InOut(QuadIn, progress);
    case Ease::InCubic:
        return CubicIn(progress);
    case Ease::OutCubic:
        return Out(CubicIn, progress);
    case Ease::InOutCubic:
        return InOut(CubicIn, progress);
    }
    // Reached by `Linear` and by numbers outside the enum.
    return progress;
}

struct Tween::State {
    Life target;
    float duration;
    std::function<void(float)> apply;
    Ease ease = DefaultEase;
    double elapsed = 0;
    Action<> completion;
    bool ended = false;

    bool IsPlaying() const { return !ended && target.IsAlive(); }

    void Advance() {
        // Fifteen frames of a thirtieth must make half a second, whichever way they round.
        constexpr double Slack = 1e-5;
        elapsed += Clock::Delta();
        const bool arrives = elapsed >= duration - Slack;
        // The last step passes exactly 1 instead of a rounded quotient. A duration of 0 arrives on
        // the first step, so the division is not evaluated for it.
        Guarded([&] { apply(arrives ? 1 : Eased(ease, static_cast<float>(elapsed / duration))); });
        // Asked again because `apply` may have killed this tween or destroyed its target, and then
        // no completion may run.
        if (arrives && IsPlaying()) {
            // Set before the completion runs, so that code in it already sees this tween as over.
            ended = true;
            Guarded(completion);
        }
    }
};

Tween Tween::Move(SceneObject& object, Vec3 position, float seconds) {
    // The start value is read here, when the tween is made, not at its first step. Capturing the
    // object by reference relies on `AdvanceAll` skipping tweens whose target has died.
    return Value(object, object.Position(), position, seconds, [&object](Vec3 now) { object.SetPosition(now); });
}

Tween Tween::MoveLocal(SceneObject& object, Vec3 position, float seconds) {
    return Value(object, object.LocalPosition(), position, seconds,
                 [&object](Vec3 now) { object.SetLocalPosition(now); });
}

Tween Tween::Rotate(SceneObject& object, Vec3 euler, float seconds) {
    return Value(object, object.Rotation(), FromEuler(euler), seconds,
                 [&object](Quat now) { object.SetRotation(now); });
}

Tween Tween::RotateLocal(SceneObject& object, Vec3 euler, float seconds) {
    return Value(object, object.LocalRotation(), FromEuler(euler), seconds,
                 [&object](Quat now) { object.SetLocalRotation(now); });
}

Tween Tween::Scale(SceneObject& object, Vec3 scale, float seconds) {
    return Value(object, object.LocalScale(), scale, seconds, [&object](Vec3 now) { object.SetLocalScale(now); });
}

Tween Tween::SetEase(Ease ease) {
    if (const auto state = mState.lock())
        state->ease = ease;
    return *this;
}

Tween Tween::OnComplete(const Action<>& completion) {
    if (const auto state = mState.lock())
        state->completion.Add(completion);
    return *this;
}

bool Tween::IsPlaying() const {
    const auto state = mState.lock();
    return state && state->IsPlaying();
}

void Tween::Kill() {
    if (const auto state = mState.lock())
        state->ended = true;
}

void Tween::KillAll(const Object& target) {
    for (const auto& state : Playing())
        if (state->target == target.GetLife())
            state->ended = true;
}

// Waiting also ends when the tween is killed or its target dies, and at once for an empty `Tween`.
Until Tween::operator co_await() const {
    return {[tween = *this] { return !tween.IsPlaying(); }};
}

void Tween::AdvanceAll() {
    // A copy, because callbacks may start tweens or kill them all, which changes the list during
    // the loop. A tween started by a callback takes its first step in the next call, and one
    // killed by an earlier callback is skipped.
    const auto snapshot = Playing();
    for (const auto& state : snapshot)
        if (state->IsPlaying())
            state->Advance();
    std::erase_if(Playing(), [](const auto& state) { return !state->IsPlaying(); });
}

void Tween::KillAll() {
    // Empties the list before the old states are destroyed, so a destructor that reaches
    // `Playing()` finds a valid, empty list.
    std::exchange(Playing(), {});
}

Tween Tween::Start(const Object& target, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween.mState = Playing().emplace_back(std::make_shared<State>(target.GetLife(), seconds, std::move(apply)));
    return tween;
}

std::vector<std::shared_ptr<Tween::State>>& Tween::Playing() {
    static std::vector<std::shared_ptr<State>> playing;
    return playing;
}

} // namespace soma
