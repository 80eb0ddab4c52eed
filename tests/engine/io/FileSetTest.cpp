// A set of files is broken off at each step of its replacing, by a failure and by a kill: the folder afterwards holds
// the whole set before it or the whole set after it, once the next reader has finished what a kill left.

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/FileSet.h"
#include "engine/io/WriteFaults.h"
#include "support/FolderContents.h"
#include "support/TempFolder.h"

namespace soma::test {
namespace {

using testing::HasSubstr;
using write_faults::Fault;

using Contents = FolderContents;

Contents Take(const std::string& folder) {
    return TakeContents(folder, Temporaries::Skipped);
}

bool HasTemporaries(const std::string& folder) {
    return TakeContents(folder, Temporaries::Listed) != Take(folder);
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

/// Runs `Replace` in a process of its own that the `step`th step kills.
void KillAt(const std::string& folder, int step) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        write_faults::Arm(step, Fault::Kill);
        std::ignore = Replace(folder);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "step " << step;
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
        newAfterKill += recovered == New;

        ASSERT_TRUE(Replace(folder.Path())) << "killed at step " << step << ", then replaced";
        EXPECT_EQ(Take(folder.Path()), New) << "killed at step " << step << ", then replaced";
        EXPECT_FALSE(HasTemporaries(folder.Path())) << "killed at step " << step << ", then replaced";
    }
    EXPECT_GT(mixedBeforeRecovery, 0) << "a kill while renaming leaves a journal to finish";
    EXPECT_GT(newAfterKill, 0);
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

    // Journals of a process that has died: one that leads out of its folder and one that was cut short.
    const pid_t dead = fork();
    if (dead == 0)
        _exit(0);
    waitpid(dead, nullptr, 0);
    const TempFolder folder;
    Put(folder, Old);
    const std::string temporary = fmt::format(".soma-{}-1.tmp", dead);
    folder.Write(temporary, "bad");
    folder.Write(fmt::format(".soma-{}-2.set", dead), fmt::format("file set 1\n{}\t../escaped\nend\n", temporary));
    folder.Write(fmt::format(".soma-{}-3.set", dead), fmt::format("file set 1\n{}\ta.dat\n", temporary));
    FileSet::Recover(folder.Path());
    EXPECT_EQ(Take(folder.Path()), Old);
    EXPECT_FALSE(Files::IsFile(paths::Join(paths::Parent(folder.Path()), "escaped")));
    ASSERT_TRUE(Files::Write(folder / "a.dat", "old a"));
    EXPECT_FALSE(HasTemporaries(folder.Path())) << "the next write sweeps what was refused";
}

} // namespace
} // namespace soma::test
