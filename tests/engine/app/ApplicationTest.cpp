/*
 * Checks the application's loop from outside: what a resize does to the screen, how a run ends,
 * and how fast frames go by during a slow fetch. The screen tests step single frames on each kind
 * of display, while the others hand control to Run, which returns the exit code once a component,
 * a signal or a routine has asked to quit.
 */
#include <csignal>

#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "engine/core/Clock.h"
#include "engine/io/WebLoader.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"
#include "support/HttpServer.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

struct ScreenTest : EngineTest, testing::WithParamInterface<Display> {
    // GetParam is static, so it can be called here although the base that declares it is
    // constructed after EngineTest.
    ScreenTest() : EngineTest(GetParam(), {320, 200}) {}
};

TEST_P(ScreenTest, FollowsAResizeAndAsksForOneRepaint) {
    EXPECT_EQ(Screen::CanDraw(), GetParam() == Display::Offscreen);
    EXPECT_EQ(Screen::Extent(), Size(320, 200));
    Frames();
    EXPECT_TRUE(Screen::NeedsRepaint());
    Frames();
    EXPECT_FALSE(Screen::NeedsRepaint());

    std::vector<Size> announced;
    // Reads the extent inside the callback, which shows that the new size is in place before
    // listeners hear of it.
    Screen::OnResized().Add([&] { announced.push_back(Screen::Extent()); });
    Application::Resize({400, 640});
    Frames();
    EXPECT_TRUE(Screen::NeedsRepaint());
    Frames();
    EXPECT_THAT(announced, testing::ElementsAre(Size(400, 640)));
}

TEST_P(ScreenTest, SystemInformationNamesTheGraphicsOnlyWhenThereAreAny) {
    const SystemInfo info = SystemInfo::Query();
    // Compares two truths, so a display without drawing must not name an OpenGL ES 3 interface
    // either.
    EXPECT_EQ(info.graphicsInterface.starts_with("OpenGL ES 3"), Screen::CanDraw());
    EXPECT_GT(info.memoryMegabytes, 0);
    EXPECT_THAT(info.operatingSystem, testing::MatchesRegex("([A-Za-z][^\"]*)?Linux [^\"]*"));
}

INSTANTIATE_TEST_SUITE_P(Displays, ScreenTest, testing::Values(Display::None, Display::Offscreen));

struct Quitter : Component {
    Action<> inUpdate;
    int lateUpdates = 0;

    // The silent-server test leaves `inUpdate` unset, so this relies on an empty Action being
    // callable.
    void Update() override { inUpdate(); }
    void LateUpdate() override { ++lateUpdates; }
};

using RunTest = EngineTest;

TEST_F(RunTest, QuitEndsTheFrameFirstAndKeepsTheFirstCode) {
    auto& quitter = SceneObject::Create().Add<Quitter>();
    quitter.inUpdate = [] {
        if (Clock::FrameNumber() == 3) {
            Application::Quit(1);
            Application::Quit(0);
        }
    };
    EXPECT_EQ(app.Run(), 1);
    // The frame that quits still gets its LateUpdate: frames 1, 2 and 3 make three.
    EXPECT_EQ(quitter.lateUpdates, 3);
}

TEST_F(RunTest, TerminationIsAnOrderlyQuit) {
    auto& quitter = SceneObject::Create().Add<Quitter>();
    // Unhandled, this signal would end the whole test process.
    quitter.inUpdate = [] { std::raise(SIGTERM); };
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(quitter.lateUpdates, 1);
}

// Takes the address by value because the coroutine outlives the call that starts it. `failed` must
// stay valid until the routine has written to it.
Routine FetchAndQuit(std::string address, float silence, bool* failed) {
    *failed = !co_await WebLoader::Fetch(address, {}, silence);
    Application::Quit();
}

TEST_F(RunTest, AWaitForASilentServerKeepsTheUsualPace) {
    const TempFolder site;
    site.Write("file", std::string(1000, 'x'));
    HttpServer server(site.Path());
    server.SetFault(HttpServer::Fault::Stall);
    auto& counter = SceneObject::Create().Add<Quitter>();
    constexpr float Silence = 0.5f;
    bool failed = false;
    const Object owner;
    Routines::Start(owner, FetchAndQuit(server.Address("file"), Silence, &failed));
    EXPECT_EQ(app.Run(), 0);
    EXPECT_TRUE(failed);
    // 2 * 0.5 * 60 allows 60 frames, twice the usual pace; a loop that spun while waiting would
    // run far more.
    EXPECT_LT(counter.lateUpdates, 2 * Silence * 60) << "frames in a silence, at 60 a second";
}

} // namespace
} // namespace soma::test
