#pragma once

#include <functional>
#include <future>
#include <type_traits>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"

namespace soma {

/// The thread that runs the frames. Scene objects, handles and actions belong to it alone.
class MainThread {
public:
    static bool IsCurrent();
    /// From any thread: runs `completion` at the start of the next frame.
    static void Post(std::move_only_function<void()> completion);

    /// From any thread: ends the main thread's `Sleep`, as a completion that is posted does. For work that the frames
    /// look for themselves, such as a download that has ended.
    static void Wake();

    /// For the frame loop.
    static void RunPosted();
    static void DropPosted();
    /// Until `most` has passed, or a completion is posted or a wake comes after the last `RunPosted`.
    static void Sleep(std::chrono::duration<double> most);
};

/// Held while something loads, so that whoever waits for the application to settle can tell.
class LoadingScope {
public:
    LoadingScope();
    LoadingScope(const LoadingScope&) = delete;
    ~LoadingScope();

    static bool IsAnyOpen();
};

/// A few threads for reading, deciphering and decoding.
class Workers {
public:
    /// What `Shutdown` does with a job that has not begun: drops it, or, for work that the user would lose such as a
    /// save, runs it on the thread that shuts down.
    enum class Unbegun { Dropped, Run };

    static void Post(std::move_only_function<void()> job, Unbegun unbegun = Unbegun::Dropped);
    /// Runs `work` for each number below `count`, on this thread and on the workers that are free, and returns once
    /// all have run. It never waits for a worker to begin, so it may be called from a job. The first exception is
    /// thrown again here, and the numbers that had not begun by then are left out.
    static void ForEach(std::size_t count, const std::function<void(std::size_t)>& work);
    /// Cuts the numbers below `count` into runs of `length`, the last one shorter, and runs `work(first, end)` for each
    /// as `ForEach` does.
    static void ForEachRun(std::size_t count, std::size_t length,
                           const std::function<void(std::size_t, std::size_t)>& work);
    /// Cuts `size` bytes into pieces of `PieceSize`, the last one shorter, and runs `work(offset, length)` for each as
    /// `ForEach` does.
    static void ForEachPiece(std::size_t size, const std::function<void(std::size_t, std::size_t)>& work);
    /// How many pieces `ForEachPiece` cuts `size` bytes into.
    static std::size_t PieceCount(std::size_t size) { return (size + PieceSize - 1) / PieceSize; }
    /// Large enough that a piece is worth a worker's time; a whole number of cipher blocks and of pages.
    static constexpr std::size_t PieceSize = 4 << 20;
    /// Waits for the jobs that have begun, then drops or runs the others, as they were posted.
    static void Shutdown();
};

/// Runs `work` on a thread of its own whose stack holds `bytes`, and returns once it has: for a library that recurses
/// as deep as its input goes. Pages of the stack are taken only as they are used, and one past its end stops an
/// overflow. The first exception is thrown again here. Where no such stack can be had, `work` runs on this thread.
void RunWithStack(std::size_t bytes, const std::function<void()>& work);

/// `auto bytes = co_await OnWorker([path] { return Files::Read(path); });`
///
/// The job must own what it uses: it runs to its end even when its waiter is stopped. A job that ends within the
/// frame's time for loading costs no frame.
template <class F>
Task<std::invoke_result_t<F>> OnWorker(F job, Workers::Unbegun unbegun = Workers::Unbegun::Dropped) {
    const LoadingScope loading;
    std::packaged_task<std::invoke_result_t<F>()> task(std::move(job));
    auto result = task.get_future();
    Workers::Post(
        [task = std::move(task)] mutable {
            task();
            MainThread::Wake();
        },
        unbegun);
    co_await Until{[&] { return result.wait_for(Clock::BudgetLeft()) == std::future_status::ready; }};
    co_return result.get();
}

} // namespace soma
