#include "engine/core/Routine.h"

#include "engine/core/Threads.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace soma {
namespace {

struct Worker : Object {
    Routine Wait(float seconds) {
        co_await Seconds(seconds);
        ++*finished;
    }
    std::shared_ptr<int> finished = std::make_shared<int>();
};

struct Host : Component {
    Routine Mark(char mark) {
        trace += mark;
        co_return;
    }
    Routine MarkOften(int count) {
        while (count-- > 0)
            co_await Mark('.');
    }
    Routine Then(Routine first, char mark) {
        co_await first;
        trace += mark;
    }
    Routine Call(Action<> action) {
        co_await NextFrame();
        action();
        co_await Mark('x');
    }
    Routine Phases() {
        co_await EndOfFrame{};
        trace += 'e';
        co_await NextFrame();
        trace += 'n';
    }
    void LateUpdate() override { trace += tracesFrames ? "L" : ""; }

    std::string trace;
    bool tracesFrames = false;
};

class RoutineTest : public test::EngineTest {
protected:
    Host& host = SceneObject::Create().Add<Host>();
};

TEST_F(RoutineTest, AwaitingWhatIsFinishedCostsNoFrameAndNoStack) {
    EXPECT_FALSE(host.Start(host.MarkOften(200'000)).IsRunning());
    EXPECT_EQ(host.trace.size(), 200'000u);
}

TEST_F(RoutineTest, WaitsEndInTheirPhaseAndOnTime) {
    host.tracesFrames = true;
    host.Start(host.Phases());
    Frames(2);
    EXPECT_EQ(host.trace, "LenL");

    Worker worker;
    host.Start(worker.Wait(0.5f));
    Frames(14);
    EXPECT_EQ(*worker.finished, 0);
    Frames(1);
    EXPECT_EQ(*worker.finished, 1);
}

TEST_F(RoutineTest, StoppedFromInsideItEndsAtItsNextAwait) {
    RoutineHandle running;
    const Action<> ways[] = {[&] { running.Stop(); }, [&] { host.StopRoutines(); },
                             [&] { host.Owner().SetActive(false); }, [&] { host.Owner().DestroyNow(); }};
    for (const Action<>& stop : ways) {
        host.Owner().SetActive(true);
        running = host.Start(host.Then(host.Call(stop), 'y'));
        // No whole frame, which would free a destroyed host.
        Clock::BeginFrame();
        Routines::Resume();
        EXPECT_FALSE(running.IsRunning());
        EXPECT_EQ(host.trace, "");
    }
}

TEST_F(RoutineTest, AWaiterGoesOnWhenTheAwaitedThrowsOrLosesItsObject) {
    expectedExceptions = 1;
    host.Start(host.Then(host.Call([] { throw std::runtime_error("broken"); }), 't'));
    auto worker = std::make_unique<Worker>();
    const auto finished = worker->finished;
    host.Start(host.Then(worker->Wait(5), 'd'));
    worker.reset();
    Frames(1);
    EXPECT_EQ(host.trace, "td");
    EXPECT_EQ(*finished, 0);
    EXPECT_THAT(log.Lines(LogKind::Exception), testing::ElementsAre("broken"));
}

TEST_F(RoutineTest, AWorkersResultAndLogLinesReachTheMainThread) {
    bool onMainThread = false;
    Log::OnLine().Add(&host, [&] { onMainThread = MainThread::IsCurrent(); });
    EXPECT_FALSE(Finish(OnWorker([] {
        Log::Warning("from afar");
        return MainThread::IsCurrent();
    })));
    Frames(1);
    EXPECT_TRUE(onMainThread);
    EXPECT_TRUE(log.Contains("from afar"));
    EXPECT_FALSE(LoadingScope::IsAnyOpen());
}

} // namespace
} // namespace soma
