/*
 * Passes work between the main thread and a small pool of workers, and runs deep recursion on a
 * stack made for it. Completions wait in a mailbox that the main thread empties in one go, and the
 * same mailbox can end its sleep early. Jobs for workers wait in a queue, and threads are started
 * only as the queue outgrows the idle ones. Parallel loops put helpers into that pool but also
 * work on the calling thread, so they finish even if no helper ever begins. Each queue has its own
 * mutex, which is not held while a job runs.
 */
#include "engine/core/Threads.h"

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace soma {
namespace {

using Job = std::move_only_function<void()>;

constexpr std::size_t MostWorkers = 8;

// Set when this file's globals are initialised, so that must happen on the thread that will run
// the frames.
const std::thread::id mainThread = std::this_thread::get_id();
std::atomic<int> openLoads = 0;

class Mailbox {
public:
    void Put(Job job) {
        const std::scoped_lock lock(mMutex);
        mJobs.push_back(std::move(job));
        mWake.notify_all();
    }
    // Hands over the whole list, so the jobs run without the lock and may post again; what they
    // post waits for the next call. An earlier wake is used up here as well.
    std::vector<Job> TakeAll() {
        const std::scoped_lock lock(mMutex);
        mIsWoken = false;
        return std::exchange(mJobs, {});
    }
    // The flag keeps a wake that comes while nobody sleeps, so the next `Sleep` returns at once
    // instead of missing it.
    void Wake() {
        const std::scoped_lock lock(mMutex);
        mIsWoken = true;
        mWake.notify_all();
    }
    void Sleep(std::chrono::duration<double> most) {
        std::unique_lock lock(mMutex);
        mWake.wait_for(lock, most, [this] { return mIsWoken || !mJobs.empty(); });
        mIsWoken = false;
    }

private:
    std::mutex mMutex;
    std::condition_variable mWake;
    std::vector<Job> mJobs;
    /// Since the main thread last took its jobs or woke.
    bool mIsWoken = false;
} posted;

class Pool {
public:
    void Post(Job job, Workers::Unbegun unbegun = Workers::Unbegun::Dropped) {
        const std::scoped_lock lock(mMutex);
        mJobs.push_back({std::move(job), unbegun});
        // Counts waiting jobs against waiting workers: with one idle worker, a second queued job
        // starts another thread, up to the limit. A worker that was notified but has not woken yet
        // still counts as idle, and its job is still in the queue.
        if (mJobs.size() > mIdle && mThreads.size() < MostWorkers)
            mThreads.emplace_back([this](std::stop_token stop) { Work(stop); });
        mWake.notify_one();
    }

    void Shutdown() {
        std::unique_lock lock(mMutex);
        // With the queue emptied under the lock, workers find nothing more to begin once their
        // current job ends.
        auto unbegun = std::exchange(mJobs, {});
        auto threads = std::exchange(mThreads, {});
        // Must come before the threads are joined: a worker needs this mutex to leave `Next`, so
        // joining under the lock would never end.
        lock.unlock();
        // Destroying a `jthread` asks it to stop and joins it, so the jobs that had begun are over
        // before the ones kept for this thread run.
        threads.clear();
        for (Queued& queued : unbegun)
            if (queued.unbegun == Workers::Unbegun::Run)
                Guarded(queued.job);
    }

private:
    void Work(std::stop_token stop) {
        while (Job job = Next(stop))
            Guarded(job);
    }

    Job Next(std::stop_token stop) {
        std::unique_lock lock(mMutex);
        ++mIdle;
        // Gives the predicate's value even after a stop request, so a worker ends only when it is
        // asked to stop and the queue is empty. The empty job returned then ends the loop in
        // `Work`.
        const bool hasJob = mWake.wait(lock, stop, [this] { return !mJobs.empty(); });
        --mIdle;
        if (!hasJob)
            return nullptr;
        Job job = std::move(mJobs.front().job);
        mJobs.pop_front();
        return job;
    }

    struct Queued {
        Job job;
        Workers::Unbegun unbegun;
    };

    std::mutex mMutex;
    // The `_any` variant is needed for a wait that takes a stop token.
    std::condition_variable_any mWake;
    std::deque<Queued> mJobs;
    std::size_t mIdle = 0;
    // Declared last so that it is destroyed first: the threads are joined while the mutex and the
    // queue still exist.
    std::vector<std::jthread> mThreads;
} pool;

} // namespace

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == mainThread;
}

void MainThread::Post(Job completion) {
    posted.Put(std::move(completion));
}

void MainThread::RunPosted() {
    for (Job& completion : posted.TakeAll())
        Guarded(completion);
}

void MainThread::Wake() {
    posted.Wake();
}

void MainThread::Sleep(std::chrono::duration<double> most) {
    posted.Sleep(most);
}

void MainThread::DropPosted() {
    // The jobs are destroyed after the mailbox has released its lock, so a destructor that posts
    // does not block itself.
    posted.TakeAll();
}

LoadingScope::LoadingScope() {
    ++openLoads;
}

LoadingScope::~LoadingScope() {
    --openLoads;
}

bool LoadingScope::IsAnyOpen() {
    return openLoads > 0;
}

void Workers::Post(Job job, Unbegun unbegun) {
    pool.Post(std::move(job), unbegun);
}

void Workers::ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    // Shared, as a helper may begin after all the work is done.
    struct Share {
        std::function<void(std::size_t)> work;
        std::size_t count;
        std::atomic<std::size_t> next = 0;
        std::mutex mutex;
        std::condition_variable allDone;
        std::size_t done = 0;
        std::exception_ptr error;

        void Run() {
            // Each number is claimed by exactly one thread. `next` may run past `count`, as each
            // thread that finds nothing left still adds one.
            for (std::size_t i = next++; i < count; i = next++) {
                std::exception_ptr thrown;
                try {
                    work(i);
                } catch (...) {
                    thrown = std::current_exception();
                }
                const std::scoped_lock lock(mutex);
                if (thrown && !error) {
                    error = thrown;
                    // Stops further claims and counts the unclaimed numbers as done, or the wait
                    // below would never end. If 4 of 10 were claimed, this adds 6 and the four
                    // claimed ones add themselves. The `min` covers a `next` that is already past
                    // `count`.
                    done += count - std::min(next.exchange(count), count);
                }
                if (++done == count)
                    allDone.notify_all();
            }
        }
    };
    if (count == 0)
        return;
    const auto share = std::make_shared<Share>(work, count);
    const std::size_t helpers = std::min<std::size_t>({count, std::thread::hardware_concurrency(), MostWorkers}) - 1;
    for (std::size_t i = 0; i < helpers; ++i)
        pool.Post([share] { share->Run(); });
    // Once this returns, every number is claimed or given up, so the wait below is only for those
    // that helpers are still working on.
    share->Run();
    std::unique_lock lock(share->mutex);
    share->allDone.wait(lock, [&] { return share->done == count; });
    if (share->error)
        std::rethrow_exception(share->error);
}

void Workers::ForEachRun(std::size_t count, std::size_t length,
                         const std::function<void(std::size_t, std::size_t)>& work) {
    // Rounds up: 10 numbers in runs of 4 give 3 runs, 0 to 4, 4 to 8 and 8 to 10. `length` must
    // not be 0. Capturing by reference works because a helper that begins after `ForEach` has
    // returned finds no number left and does not call this.
    ForEach((count + length - 1) / length,
            [&](std::size_t run) { work(run * length, std::min(count, (run + 1) * length)); });
}

void Workers::ForEachPiece(std::size_t size, const std::function<void(std::size_t, std::size_t)>& work) {
    ForEachRun(size, PieceSize, [&](std::size_t offset, std::size_t end) { work(offset, end - offset); });
}

void Workers::Shutdown() {
    pool.Shutdown();
}

void RunWithStack(std::size_t bytes, const std::function<void()>& work) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: with pages of 4096 bytes, 10000 becomes 12288.
    const std::size_t size = (bytes + page - 1) / page * page;
    // Without a reservation, a stack the size of a large input costs only the pages that the recursion reaches.
    void* mapped = mmap(nullptr, size + page, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (mapped == MAP_FAILED) {
        work();
        return;
    }
    auto* bottom = static_cast<std::byte*>(mapped);
    // Stacks grow downwards here, so the page that must not be touched is the lowest one. The
    // stack handed to the thread starts just above it.
    mprotect(bottom, page, PROT_NONE);
    struct Run {
        const std::function<void()>* work;
        std::exception_ptr failure;
    } run{&work, nullptr};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, bottom + page, size);
    pthread_t thread;
    const auto body = [](void* argument) -> void* {
        auto& running = *static_cast<Run*>(argument);
        // An exception that left the thread's start function would end the process, so it is
        // carried back to the caller in `run`.
        try {
            (*running.work)();
        } catch (...) {
            running.failure = std::current_exception();
        }
        return nullptr;
    };
    const bool started = pthread_create(&thread, &attributes, body, &run) == 0;
    pthread_attr_destroy(&attributes);
    // The thread uses both the mapping and `run`, so it must have ended before either goes away.
    if (started)
        pthread_join(thread, nullptr);
    munmap(mapped, size + page);
    if (!started)
        work();
    else if (run.failure)
        std::rethrow_exception(run.failure);
}

} // namespace soma
