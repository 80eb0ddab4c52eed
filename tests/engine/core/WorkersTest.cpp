/*
 * Runs jobs on the shared workers and checks how they are counted, how a failure reaches the
 * caller, and what shutting down does with jobs still queued. Atomic counters record what ran,
 * while jobs that block on a shared future keep workers busy until the test fulfils the promise.
 * The shutdown test stands last, since it ends the workers that the tests above it use.
 */
#include <future>
#include <thread>

#include "engine/core/Threads.h"
#include <gtest/gtest.h>

namespace soma {
namespace {

bool EachRanOnce(const std::vector<std::atomic<int>>& runs) {
    return std::ranges::all_of(runs, [](const std::atomic<int>& count) { return count == 1; });
}

TEST(Workers, ForEachRunsEveryNumberOnceEvenWhenNoWorkerIsFree) {
    std::vector<std::atomic<int>> runs(1000);
    Workers::ForEach(runs.size(), [&](std::size_t i) { ++runs[i]; });
    EXPECT_TRUE(EachRanOnce(runs));
    // Runs of 64, the last one shorter.
    std::vector<std::atomic<int>> inRuns(1000);
    Workers::ForEachRun(inRuns.size(), 64, [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i)
            ++inRuns[i];
    });
    EXPECT_TRUE(EachRanOnce(inRuns));

    // All other workers wait, so the job that asks for helpers gets none and must do the work itself.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    for (int i = 0; i < 7; ++i)
        Workers::Post([released] { released.wait(); });
    std::vector<std::atomic<int>> fromJob(100);
    std::promise<void> finished;
    Workers::Post([&] {
        Workers::ForEach(fromJob.size(), [&](std::size_t i) { ++fromJob[i]; });
        finished.set_value();
    });
    // This wait must come before the release: it shows that the loop ends while the seven waiting
    // jobs are still held.
    EXPECT_EQ(finished.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
    release.set_value();
    EXPECT_TRUE(EachRanOnce(fromJob));
}

TEST(Workers, ForEachPassesOnTheFirstFailureOnceTheOthersHaveEnded) {
    std::atomic<int> running = 0, ran = 0;
    const auto work = [&](std::size_t i) {
        ++running;
        if (i == 20)
            throw std::runtime_error("damaged");
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        ++ran;
        --running;
    };
    EXPECT_THROW(Workers::ForEach(1000, work), std::runtime_error);
    // The job for 20 throws before it counts itself out, so 1 is what remains; a higher number
    // would mean that ForEach came back while others still ran.
    EXPECT_EQ(running, 1);
    EXPECT_LT(ran, 999);
}

// A save that waits for a worker when the program ends still runs; a load that nobody will see does not.
TEST(Workers, ShutdownRunsTheUnbegunJobsThatMustRunAndDropsTheOthers) {
    constexpr int AllWorkers = 8;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> waiting = 0;
    for (int i = 0; i < AllWorkers; ++i)
        Workers::Post([&waiting, released] {
            ++waiting;
            released.wait();
        });
    // Until all eight have begun, a free worker could take one of the next two jobs before the
    // shutdown.
    while (waiting < AllWorkers)
        std::this_thread::yield();
    bool dropped = false, run = false;
    Workers::Post([&] { dropped = true; });
    Workers::Post([&] { run = true; }, Workers::Unbegun::Run);
    // The delay lets Shutdown begin while the workers are still blocked; released at once, they
    // could run the job that is to be dropped.
    const std::jthread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release.set_value();
    });
    Workers::Shutdown();
    EXPECT_TRUE(run);
    EXPECT_FALSE(dropped);
}

} // namespace
} // namespace soma
