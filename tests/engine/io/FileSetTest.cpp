// A set of files is broken off at each step of its replacing, by a failure and by a kill: the folder afterwards holds
// the whole set before it or the whole set after it, once the next reader has finished what a kill left.

#include <csignal>
#include <functional>

#include <sched.h>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/io/FileSet.h"
#include "engine/io/WriteFaults.h"
#include "support/FolderContents.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using write_faults::Fault;

using Contents = FolderContents;

Contents Take(const std::string& folder) {
    return TakeContents(folder, Temporaries::Skipped);
}

bool HasTemporaries(const std::string& folder) {
    return TakeContents(folder, Temporaries::Listed) != Take(folder);
}

/// The journals and second names of old files, which go with the set they belong to.
std::vector<std::string> KeptForASet(const std::string& folder) {
    std::vector<std::string> kept;
    for (const auto& [name, content] : TakeContents(folder, Temporaries::Listed))
        if (IsTemporaryName(name) && (name.ends_with(".set") || name.ends_with(".old")))
            kept.push_back(name);
    return kept;
}

void Put(const TempFolder& folder, const Contents& files) {
    RestoreContents(folder.Path(), files);
}

const Contents Old = {{"a.dat", "old a"}, {"model/b.dat", "old b"}};
const Contents New = {{"a.dat", "new a"}, {"model/b.dat", "new b"}, {"c.dat", "new c"}};

Result<> Replace(const std::string& folder) {
    FileSet set(folder);
    for (const auto& [name, content] : New)
        set.Add(name, content);
    return set.Commit();
}

/// Replaces the old set once, as a test counts the steps; the last is the last rename.
int CountSteps(const TempFolder& folder) {
    Put(folder, Old);
    write_faults::Arm(0, Fault::None);
    EXPECT_TRUE(Replace(folder.Path()));
    const int steps = write_faults::Counted();
    write_faults::Disarm();
    return steps;
}

/// Runs `Replace` in a process of its own, broken as `breaks` say; gives whether it was killed.
bool RunBroken(const std::string& folder, std::initializer_list<write_faults::Break> breaks) {
    const pid_t child = fork();
    if (child == 0) {
        write_faults::Arm(breaks);
        std::ignore = Replace(folder);
        _exit(0);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// Runs `Replace` in a process of its own that the `step`th step kills.
void KillAt(const std::string& folder, int step) {
    ASSERT_TRUE(RunBroken(folder, {{step, Fault::Kill}})) << "step " << step;
}

/// The one journal in `folder`.
std::string JournalIn(const std::string& folder) {
    for (const auto& [name, content] : TakeContents(folder, Temporaries::Listed))
        if (IsTemporaryName(name) && name.ends_with(".set"))
            return paths::Join(folder, name);
    return "";
}

TEST(FileSet, IsWhollyOldOrWhollyNewAfterAFailureOrAKillAtAnyStep) {
    const TempFolder folder;
    const int steps = CountSteps(folder);
    ASSERT_EQ(Take(folder.Path()), New);
    ASSERT_FALSE(HasTemporaries(folder.Path()));

    int mixedBeforeRecovery = 0, newAfterKill = 0;
    for (int step = 1; step <= steps; ++step) {
        Put(folder, Old);
        write_faults::Arm(step, Fault::Fail);
        const Result<> failed = Replace(folder.Path());
        write_faults::Disarm();
        ASSERT_FALSE(failed) << "step " << step;
        EXPECT_THAT(failed.error(), HasSubstr(".dat")) << "the error names a member";
        EXPECT_EQ(Take(folder.Path()), Old) << "failing at step " << step;
        EXPECT_FALSE(HasTemporaries(folder.Path())) << "failing at step " << step;

        Put(folder, Old);
        KillAt(folder.Path(), step);
        const Contents killed = Take(folder.Path());
        mixedBeforeRecovery += killed != Old && killed != New;
        FileSet::Recover(folder.Path());
        const Contents recovered = Take(folder.Path());
        EXPECT_TRUE(recovered == Old || recovered == New) << "killed at step " << step;
        EXPECT_THAT(KeptForASet(folder.Path()), IsEmpty()) << "killed at step " << step;
        newAfterKill += recovered == New;

        ASSERT_TRUE(Replace(folder.Path())) << "killed at step " << step << ", then replaced";
        EXPECT_EQ(Take(folder.Path()), New) << "killed at step " << step << ", then replaced";
        EXPECT_FALSE(HasTemporaries(folder.Path())) << "killed at step " << step << ", then replaced";
    }
    EXPECT_GT(mixedBeforeRecovery, 0) << "a kill while renaming leaves a journal to finish";
    EXPECT_GT(newAfterKill, 0);
}

/// A set whose rename fails is put back; a kill or a failure at any step of that leaves the old set, or the new one,
/// once the next reader has finished it.
TEST(FileSet, AFailedSetThatIsBrokenOffWhileItIsPutBackIsWhole) {
    const TempFolder folder;
    const int steps = CountSteps(folder);
    int undoSteps = 0, old = 0;
    for (int failed = steps - static_cast<int>(New.size()) + 1; failed <= steps; ++failed) {
        Put(folder, Old);
        write_faults::Arm(failed, Fault::Fail);
        ASSERT_FALSE(Replace(folder.Path()));
        const int counted = write_faults::Counted();
        write_faults::Disarm();
        undoSteps += counted - failed;
        for (int step = failed + 1; step <= counted; ++step)
            for (const Fault fault : {Fault::Kill, Fault::Fail}) {
                Put(folder, Old);
                EXPECT_EQ(RunBroken(folder.Path(), {{failed, Fault::Fail}, {step, fault}}), fault == Fault::Kill);
                FileSet::Recover(folder.Path());
                const Contents recovered = Take(folder.Path());
                EXPECT_TRUE(recovered == Old || recovered == New) << "rename " << failed << " failed, step " << step;
                old += recovered == Old;
                EXPECT_THAT(KeptForASet(folder.Path()), IsEmpty()) << "rename " << failed << " failed, step " << step;
            }
    }
    EXPECT_GT(undoSteps, 0) << "putting back is broken off too";
    EXPECT_GT(old, 0);
}

/// Whether a writer lives is told by the lock it holds, not by its number: a journal whose number a living process
/// has, or one written in another namespace of process numbers, is finished; and never over a file that has changed
/// since.
TEST(FileSet, AJournalIsFinishedOnceItsWriterHasGoneWhateverItsNumberButNeverOverANewerFile) {
    const TempFolder folder;
    const int lastRename = CountSteps(folder);
    Put(folder, Old);
    KillAt(folder.Path(), lastRename);
    const std::string journal = JournalIn(folder.Path());
    ASSERT_EQ(rename(journal.c_str(), (folder / fmt::format(".soma-{}-1.set", getppid())).c_str()), 0);
    FileSet::Recover(folder.Path());
    EXPECT_EQ(Take(folder.Path()), New) << "a living process that is not the writer";
    EXPECT_THAT(KeptForASet(folder.Path()), IsEmpty());

    Put(folder, Old);
    KillAt(folder.Path(), lastRename);
    folder.Write("model/b.dat", "newer b");
    FileSet::Recover(folder.Path());
    Contents expected = New;
    expected["model/b.dat"] = "newer b";
    EXPECT_EQ(Take(folder.Path()), expected) << "a file written since";

    // The writer is the second process of a namespace, and number 2 on the machine is alive.
    Put(folder, Old);
    const pid_t outer = fork();
    if (outer == 0) {
        if (unshare(CLONE_NEWPID) != 0)
            _exit(2);
        const pid_t first = fork();
        if (first == 0) {
            const bool killed = RunBroken(folder.Path(), {{lastRename, Fault::Kill}});
            _exit(killed && JournalIn(folder.Path()).contains("/.soma-2-") ? 0 : 1);
        }
        int status = 0;
        waitpid(first, &status, 0);
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(outer, &status, 0), outer);
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "this machine gives no namespace of process numbers";
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_NE(Take(folder.Path()), New);
    FileSet::Recover(folder.Path());
    EXPECT_EQ(Take(folder.Path()), New) << "a writer in another namespace";
}

/// A reader that cannot finish a set says so once, and says nothing of having finished it.
TEST(FileSet, ARecoveryThatFailsSaysOnlyThat) {
    const TempFolder folder;
    const int lastRename = CountSteps(folder);
    Put(folder, Old);
    KillAt(folder.Path(), lastRename);
    Log::ShowInfo(true);
    testing::internal::CaptureStderr();
    write_faults::Arm(1, Fault::Fail);
    FileSet::Recover(folder.Path());
    write_faults::Disarm();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, HasSubstr("cannot write " + (folder / "model/b.dat")));
    EXPECT_THAT(told, Not(HasSubstr("finished")));
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    FileSet::Recover(folder.Path());
    EXPECT_EQ(Take(folder.Path()), New) << "the next reader finishes it";
}

/// What the next write into the folder finishes, as a load would.
TEST(FileSet, AWriteIntoTheFolderFinishesWhatAKillLeft) {
    const TempFolder folder;
    const int lastRename = CountSteps(folder);

    Put(folder, Old);
    KillAt(folder.Path(), lastRename);
    ASSERT_NE(Take(folder.Path()), New);
    ASSERT_TRUE(Files::Write(folder / "other.dat", "other"));
    Contents expected = New;
    expected["other.dat"] = "other";
    EXPECT_EQ(Take(folder.Path()), expected);
    EXPECT_FALSE(HasTemporaries(folder.Path()));
}

TEST(FileSet, NeverMakesItsFolderNorFollowsAJournalOutOfIt) {
    const TempFolder parent;
    const std::string gone = parent / "moved";
    const Result<> failed = Replace(gone);
    ASSERT_FALSE(failed);
    EXPECT_THAT(failed.error(), HasSubstr("moved/a.dat"));
    EXPECT_FALSE(Files::IsFolder(gone));

    FileSet outside(parent.Path());
    outside.Add("../a.dat", "x");
    EXPECT_FALSE(outside.Commit());
    FileSet below(parent.Path());
    below.Add("new/a.dat", "a");
    write_faults::Arm(1, Fault::Fail);
    EXPECT_FALSE(below.Commit());
    write_faults::Disarm();
    EXPECT_FALSE(Files::IsFolder(parent / "new")) << "a set that fails takes away the folder it made";

    // A journal of a process that has died, cut short.
    const pid_t dead = EndedProcessId();
    const TempFolder folder;
    Put(folder, Old);
    const std::string temporary = fmt::format(".soma-{}-1.tmp", dead);
    folder.Write(temporary, "bad");
    folder.Write(fmt::format(".soma-{}-3.set", dead), fmt::format("file set 1\n{}\ta.dat\n", temporary));
    FileSet::Recover(folder.Path());
    EXPECT_EQ(Take(folder.Path()), Old);
    ASSERT_TRUE(Files::Write(folder / "a.dat", "old a"));
    EXPECT_FALSE(HasTemporaries(folder.Path())) << "the next write sweeps what was refused";
}

/// A folder from outside may hold what looks like the journal of a process that died. It is followed only within its
/// folder, by what its names lead to: a temporary file that is a link, or a target on the way through a link, is
/// refused as a name that climbs out is.
TEST(FileSet, FollowsAJournalOnlyWithinItsFolderLinksFollowed) {
    const TempFolder outside;
    const std::string secret = outside.Write("secret", "the user's own");
    const std::string folder = outside / "model";
    for (const auto& [name, content] : Old)
        outside.Write("model/" + name, content);
    ASSERT_EQ(symlink("..", (folder + "/up").c_str()), 0);
    const pid_t dead = EndedProcessId();
    const std::string planted = fmt::format(".soma-{}-1.tmp", dead), linked = fmt::format(".soma-{}-2.tmp", dead);
    outside.Write("model/" + planted, "planted");
    ASSERT_EQ(symlink("../secret", (folder + "/" + linked).c_str()), 0);

    const std::pair<std::string, std::string> journals[] = {
        {planted, "../secret"}, {planted, "up/secret"}, {linked, "a.dat"}};
    for (int number = 3; const auto& [temporary, target] : journals)
        outside.Write(fmt::format("model/.soma-{}-{}.set", dead, number++),
                      fmt::format("file set 1\n{}\t{}\nend\n", temporary, target));
    FileSet::Recover(folder);
    EXPECT_EQ(Files::ReadText(secret), "the user's own");
    EXPECT_EQ(Take(folder), Old);
    ASSERT_TRUE(Files::Write(folder + "/a.dat", "newer a"));
    EXPECT_EQ(Files::ReadText(secret), "the user's own") << "a.dat is no link out of the folder";
    EXPECT_FALSE(HasTemporaries(folder)) << "the next write sweeps what was refused";

    // A journal that an earlier build left, within its folder, is finished.
    outside.Write(fmt::format("model/.soma-{}-9.tmp", dead), "new a");
    outside.Write(fmt::format("model/.soma-{}-10.set", dead),
                  fmt::format("file set 1\n.soma-{}-9.tmp\ta.dat\nend\n", dead));
    FileSet::Recover(folder);
    EXPECT_EQ(Files::ReadText(folder + "/a.dat"), "new a");
    EXPECT_FALSE(HasTemporaries(folder));
}

/// Whether `work` ends in a process of its own, well before a minute, with the code 0.
bool EndsInTime(const std::function<bool()>& work) {
    const pid_t child = fork();
    if (child == 0)
        _exit(work() ? 0 : 1);
    int status = 0;
    for (int waited = 0; waited < 600 && waitpid(child, &status, WNOHANG) == 0; ++waited)
        usleep(100'000);
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Any account that can read a folder can take its lock, and a process of ours may stall while it holds it: a set
/// then fails, saying so, and an open or a single write goes on.
TEST(FileSet, AFolderThatAnotherProgramHoldsNeverStopsASaveOrAnOpen) {
    const TempFolder folder;
    const int lastRename = CountSteps(folder);
    Put(folder, Old);
    KillAt(folder.Path(), lastRename);
    const Contents left = TakeContents(folder.Path(), Temporaries::Listed);

    const LockHolder holder(folder.Path());

    EXPECT_TRUE(EndsInTime([&] {
        const Result<> saved = Replace(folder.Path());
        return !saved && saved.error().contains("another program is using " + folder.Path());
    })) << "a save fails";
    EXPECT_TRUE(EndsInTime([&] {
        FileSet::Recover(folder.Path());
        return true;
    })) << "an open goes on";
    EXPECT_TRUE(EndsInTime([&] { return bool(Files::Write(folder / "other.dat", "other")); })) << "a write goes on";
    Contents expected = left;
    expected["other.dat"] = "other";
    EXPECT_EQ(TakeContents(folder.Path(), Temporaries::Listed), expected)
        << "the failed save takes its temporary files away, and the rest waits for the lock";
}

} // namespace
} // namespace soma::test
