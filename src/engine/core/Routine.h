#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace soma {

namespace detail {

class Runner;

struct PromiseBase {
    PromiseBase() = default;
    /// The language hands a promise the coroutine's arguments, `*this` first. That is how a routine that is a method
    /// of an `Object` comes to end with that object, whoever runs it.
    template <class Self, class... Rest>
    explicit PromiseBase(Self& self, Rest&...) {
        if constexpr (std::is_polymorphic_v<Self>)
            if (const Object* object = AsObject(&self))
                owner = object->GetLife();
    }

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }

    /// Runs `inner` next, and this routine again when that has ended.
    void Call(PromiseBase& inner);
    void WaitUntil(std::function<bool()> condition);
    void WaitForEndOfFrame();

    std::coroutine_handle<> coroutine;
    Runner* runner = nullptr;
    Life owner;
};

template <class T>
struct Promise : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T result) { value.emplace(std::move(result)); }
    void unhandled_exception() { exception = std::current_exception(); }
    T Take() {
        if (exception)
            std::rethrow_exception(exception);
        if (!value)
            throw std::logic_error("an awaited task lost its owner");
        return std::move(*value);
    }

    std::optional<T> value;
    std::exception_ptr exception;
};

template <>
struct Promise<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
    void unhandled_exception();
    void Take() {}
};

} // namespace detail

/// A coroutine that gives a `T`. It does nothing until it is started or awaited; awaiting one that never waits costs
/// no frame. Take parameters by value, and never make a capturing lambda a coroutine: both would dangle.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        using detail::Promise<T>::Promise;
        Task get_return_object() {
            this->coroutine = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
    };

    Task(Task&& other) noexcept : mPromise(std::exchange(other.mPromise, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(mPromise, other.mPromise);
        return *this;
    }
    ~Task() {
        if (mPromise)
            mPromise->coroutine.destroy();
    }

    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiter) {
        waiter.promise().Call(*mPromise);
    }
    T await_resume() { return mPromise->Take(); }

private:
    friend class detail::Runner;
    explicit Task(promise_type* promise) : mPromise(promise) {}

    promise_type* mPromise;
};

/// Work spread over frames; start it with `Component::Start`. An exception is logged and ends that routine only, and
/// its waiter goes on. (A `Task` with a value passes the exception to its waiter.)
using Routine = Task<void>;

/// `co_await Until{[&] { return done; }}`: tested at once, then once a frame.
struct Until {
    std::function<bool()> condition;

    bool await_ready() const { return condition(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiter) {
        waiter.promise().WaitUntil(std::move(condition));
    }
    void await_resume() const {}
};

/// `co_await EndOfFrame{}`: goes on after drawing and before the swap.
struct EndOfFrame : std::suspend_always {
    template <class P>
    void await_suspend(std::coroutine_handle<P> waiter) {
        waiter.promise().WaitForEndOfFrame();
    }
};

[[nodiscard]] Until NextFrame();
/// At least one frame, also for 0.
[[nodiscard]] Until Seconds(float seconds);
[[nodiscard]] Until UnscaledSeconds(float seconds);
/// For long loops: the next frame once this one's time for loading is spent, else no wait at all.
[[nodiscard]] Until FrameBudget();

/// A routine that was started. It may be kept, copied, dropped or awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// Called from inside the routine, this ends it at its next `co_await`.
    void Stop();
    Until operator co_await() const;

private:
    friend class Routines;
    std::weak_ptr<detail::Runner> mRunner;
};

/// `co_await AllOf(std::move(started))`: goes on once every one has ended. Stopping the waiter stops those that run.
[[nodiscard]] Routine AllOf(std::vector<RoutineHandle> started);

/// Runs the routines that have been started.
class Routines {
public:
    /// Runs the first step inside the call. The routine is stopped when `owner` dies.
    static RoutineHandle Start(const Object& owner, Routine routine);
    /// Stops what was started for `owner`, also a routine that is still in its first step.
    static void StopAllOf(const Object& owner);

    /// For the frame loop.
    static void Resume();
    static void ResumeAtEndOfFrame();
    static void StopAll();
};

} // namespace soma
