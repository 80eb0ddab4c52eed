/*
 * Starts real programs and checks what they receive, what they give back and when they end. Run is
 * awaited for output and exit code, Start leaves the program to itself, and the desktop calls are
 * checked by the commands they start.
 */
#include "support/EngineTest.h"
#include "support/StartedPrograms.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

using ChildProcessTest = EngineTest;
using Command = ChildProcess::Command;

// Takes the command by value, so that it lives in the routine for as long as the program runs.
Routine Await(Command command) {
    co_await ChildProcess::Run(command);
}

TEST_F(ChildProcessTest, PassesArgumentsUntouchedAndGivesOutputAndExitCode) {
    EXPECT_EQ(Finish(ChildProcess::Run({"printf", "[%s]", "a b", "$(id); 心"})).value().output, "[a b][$(id); 心]");
    EXPECT_EQ(Finish(ChildProcess::Run({"sh", "-c", "exit 3"})).value().exitCode, 3);
    EXPECT_THAT(Finish(ChildProcess::Run({"soma-no-such-program"})).error(), testing::HasSubstr("cannot start"));

    const TempFolder folder;
    EXPECT_FALSE(ChildProcess::Start({folder / "absent"}));
    ASSERT_TRUE(ChildProcess::Start({"touch", folder / "a b"}));
    EXPECT_TRUE(RunUntil([&] { return Files::IsFile(folder / "a b"); }));
}

TEST_F(ChildProcessTest, EndsWithItsWaiter) {
    const TempFolder folder;
    folder.Write("id", "");
    const Object owner;
    // The path becomes $0 of the script. The shell writes its own number there, and exec keeps
    // that number for the sleep, so the file names the process to look for.
    RoutineHandle waiter = Routines::Start(owner, Await({"sh", "-c", "printf $$ >$0; exec sleep 600", folder / "id"}));
    ASSERT_TRUE(RunUntil([&] { return !folder.Read("id").empty(); }));
    EXPECT_TRUE(Files::IsFolder("/proc/" + folder.Read("id")));
    waiter.Stop();
    // An ended process keeps its folder here until its parent has collected it, so Stop must do
    // both before it returns.
    EXPECT_FALSE(Files::IsFolder("/proc/" + folder.Read("id")));
}

TEST(Desktop, OpensOnlyWebLinksAndRealFolders) {
    const StartedPrograms started;
    const TempFolder folder;
    for (const char* link : {"file:///bin/sh", "--help", "smb://host/x", ""})
        EXPECT_FALSE(Desktop::OpenLink(link)) << link;
    EXPECT_FALSE(Desktop::OpenFolder(folder.Write("run.desktop", "")));
    EXPECT_TRUE(Desktop::OpenLink("https://example.org/?a=1&b"));
    EXPECT_TRUE(Desktop::OpenFolder(folder.Path()));
    EXPECT_THAT(started.commands, testing::ElementsAre(Command{"xdg-open", "https://example.org/?a=1&b"},
                                                       Command{"xdg-open", folder.Path()}));
}

} // namespace
} // namespace soma::test
