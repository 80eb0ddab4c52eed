#pragma once

#include <functional>
#include <memory>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace soma {

class SceneObject;

/// The numbers are stored in node descriptions and sent on the bus.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
};

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// Maps 0..1 to 0..1. An unknown kind is linear.
float Eased(Ease ease, float progress);

/// A value on its way to another. It moves once a frame, whether or not its target is active, and ends without
/// completing when the target dies. The last update gives exactly the end value and comes before the completion.
///
///     Tween::Move(pivot, center, 0.7f).SetEase(Ease::InOutSine).OnComplete(done);
///
/// This object only refers to the tween: it may be kept, copied, dropped or awaited.
class Tween {
public:
    Tween() = default;

    /// `T` is a number, vector, colour or rotation.
    template <class T, std::invocable<T> Apply>
    static Tween Value(const Object& target, T from, std::type_identity_t<T> to, float seconds, Apply apply) {
        return Start(target, seconds, [=](float factor) mutable { apply(Lerp(from, to, factor)); });
    }
    static Tween Move(SceneObject& object, Vec3 position, float seconds);
    static Tween MoveLocal(SceneObject& object, Vec3 position, float seconds);
    /// The shorter way round.
    static Tween Rotate(SceneObject& object, Vec3 euler, float seconds);
    static Tween RotateLocal(SceneObject& object, Vec3 euler, float seconds);
    static Tween Scale(SceneObject& object, Vec3 scale, float seconds);

    Tween SetEase(Ease ease);
    Tween OnComplete(const Action<>& completion);

    bool IsPlaying() const;
    /// Leaves the value where it is and runs no completion.
    void Kill();
    static void KillAll(const Object& target);
    Until operator co_await() const;

    /// For the frame loop.
    static void AdvanceAll();
    static void KillAll();

private:
    struct State;
    static Tween Start(const Object& target, float seconds, std::function<void(float)> apply);
    static std::vector<std::shared_ptr<State>>& Playing();

    std::weak_ptr<State> mState;
};

} // namespace soma
