#include "engine/core/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace soma {
namespace detail {

/// One started routine with the stack of those it awaits. They are resumed from a loop, never from each other, so
/// thousands of awaits in a row need no machine stack.
class Runner {
public:
    Runner(const Object& owner, Routine routine) : mOwner(owner.GetLife()), mRoot(std::move(routine)) {
        Push(*mRoot->mPromise);
    }

    bool IsRunning() const { return !mStopped && !mOwner.HasEnded(); }
    bool IsOwnedBy(const Object& owner) const { return mOwner == owner.GetLife(); }
    bool AwaitsEndOfFrame() const { return mAtEndOfFrame; }

    void Push(PromiseBase& promise) {
        promise.runner = this;
        mStack.push_back(&promise);
    }
    void WaitUntil(std::function<bool()> condition) { mCondition = std::move(condition); }
    void WaitForEndOfFrame() { mAtEndOfFrame = true; }

    /// Runs until the routine waits or ends.
    void Advance() {
        mCondition = nullptr;
        mAtEndOfFrame = false;
        mInside = true;
        while (IsRunning() && !mCondition && !mAtEndOfFrame) {
            DropOrphans();
            if (mStack.empty())
                break;
            const std::coroutine_handle<> innermost = mStack.back()->coroutine;
            innermost.resume();
            if (innermost.done())
                mStack.pop_back();
        }
        mInside = false;
        if (!IsRunning() || mStack.empty())
            Stop();
    }

    void AdvanceIfDue() {
        if (!IsRunning())
            return Stop();
        bool due = DropOrphans();
        if (!due && mCondition) {
            // A condition that throws must not hold the routine for ever.
            due = mInside = true;
            Guarded([&] { due = mCondition(); });
            mInside = false;
        }
        if (due || mStopped)
            Advance();
    }

    void Stop() {
        mStopped = true;
        if (mInside)
            return;
        mStack.clear();
        mCondition = nullptr;
        std::exchange(mRoot, std::nullopt);
    }

private:
    /// Gives up the first routine whose object has died, with all it awaits. Its waiter goes on.
    bool DropOrphans() {
        const auto orphan = std::ranges::find_if(mStack, [](PromiseBase* p) { return p->owner.HasEnded(); });
        const bool found = orphan != mStack.end();
        mStack.erase(orphan, mStack.end());
        return found;
    }

    Life mOwner;
    std::optional<Routine> mRoot;
    std::vector<PromiseBase*> mStack;
    std::function<bool()> mCondition;
    bool mAtEndOfFrame = false;
    bool mInside = false;
    bool mStopped = false;
};

void PromiseBase::Call(PromiseBase& inner) {
    runner->Push(inner);
}

void PromiseBase::WaitUntil(std::function<bool()> condition) {
    runner->WaitUntil(std::move(condition));
}

void PromiseBase::WaitForEndOfFrame() {
    runner->WaitForEndOfFrame();
}

void Promise<void>::unhandled_exception() {
    Log::CaughtException();
}

} // namespace detail

namespace {

std::vector<std::shared_ptr<detail::Runner>> runners;

Until After(double (*now)(), float seconds) {
    // Three steps of a tenth of a second must count as 0.3 s, whichever way they round.
    constexpr double Slack = 1e-6;
    return {[now, end = now() + seconds - Slack, frame = Clock::FrameNumber()] {
        return Clock::FrameNumber() > frame && now() >= end;
    }};
}

} // namespace

Until NextFrame() {
    return Seconds(0);
}

Until Seconds(float seconds) {
    return After(Clock::Time, seconds);
}

Until UnscaledSeconds(float seconds) {
    return After(Clock::UnscaledTime, seconds);
}

Until FrameBudget() {
    return Clock::BudgetLeft().count() > 0 ? Until{[] { return true; }} : NextFrame();
}

bool RoutineHandle::IsRunning() const {
    const auto runner = mRunner.lock();
    return runner && runner->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto runner = mRunner.lock())
        runner->Stop();
}

Until RoutineHandle::operator co_await() const {
    return {[routine = *this] { return !routine.IsRunning(); }};
}

Routine AllOf(std::vector<RoutineHandle> started) {
    struct StopsThem {
        const std::vector<RoutineHandle>& routines;
        ~StopsThem() {
            for (RoutineHandle routine : routines)
                routine.Stop();
        }
    } const stops{started};
    for (const RoutineHandle& routine : started)
        co_await routine;
}

RoutineHandle Routines::Start(const Object& owner, Routine routine) {
    const auto runner = std::make_shared<detail::Runner>(owner, std::move(routine));
    runners.push_back(runner);
    runner->Advance();
    // Listed anew behind those it started, it sees them end in the frame they do.
    std::erase(runners, runner);
    if (runner->IsRunning())
        runners.push_back(runner);
    RoutineHandle handle;
    handle.mRunner = runner;
    return handle;
}

void Routines::StopAllOf(const Object& owner) {
    for (const auto& runner : auto(runners))
        if (runner->IsOwnedBy(owner))
            runner->Stop();
}

void Routines::Resume() {
    for (const auto& runner : auto(runners))
        runner->AdvanceIfDue();
    // The copy keeps the ended ones until the list is whole again: their locals' destructors may start routines.
    const auto resumed = runners;
    std::erase_if(runners, [](const auto& runner) { return !runner->IsRunning(); });
}

void Routines::ResumeAtEndOfFrame() {
    for (const auto& runner : auto(runners))
        if (runner->AwaitsEndOfFrame())
            runner->Advance();
}

void Routines::StopAll() {
    for (const auto& runner : std::exchange(runners, {}))
        runner->Stop();
}

} // namespace soma
