#include "engine/io/FileSet.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/io/Temporaries.h"
#include "engine/io/WriteFaults.h"

namespace soma {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view JournalSuffix = ".set";
constexpr std::string_view JournalHeader = "file set 1";
/// The last line: a journal without it was cut short, and its set was never begun.
constexpr std::string_view JournalEnd = "end";

std::unexpected<std::string> Cannot(const std::string& path, int error = errno) {
    return Fail("cannot write {}: {}", path, std::generic_category().message(error));
}

/// Sets in one folder are replaced one at a time, also by different processes, and a sweep never takes what a
/// living process is replacing. Closing the folder, or dying, lets go.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : mDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        // Where the file system has no locks, sets are still whole when only one process writes at a time.
        while (mDescriptor >= 0 && flock(mDescriptor, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() {
        if (mDescriptor >= 0)
            close(mDescriptor);
    }

private:
    int mDescriptor;
};

/// One member on its way: the paths of its temporary file, of the file it replaces, and of a second name for the old
/// file while the set is replaced, so that a failure can put it back.
struct Step {
    std::string temporary, target, backup;
    bool hadTarget = false;
};

std::string JournalText(const std::string& folder, const std::vector<Step>& steps) {
    std::string text = fmt::format("{}\n", JournalHeader);
    for (const Step& step : steps)
        text += fmt::format("{}\t{}\n", paths::FileName(step.temporary),
                            fs::path(step.target).lexically_relative(folder).string());
    return text + fmt::format("{}\n", JournalEnd);
}

/// A journal names only temporary files of its folder, and files below it. None for one that was cut short.
std::optional<std::vector<Step>> ReadJournal(const std::string& folder, const std::string& path) {
    const auto text = Files::ReadText(path);
    if (!text)
        return std::nullopt;
    std::vector<std::string> lines = strings::Split(*text, '\n');
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    if (lines.size() < 2 || lines.front() != JournalHeader || lines.back() != JournalEnd)
        return std::nullopt;
    std::vector<Step> steps;
    for (auto line = lines.begin() + 1; line + 1 != lines.end(); ++line) {
        const std::vector<std::string> cells = strings::Split(*line, '\t');
        const auto target = cells.size() == 2 ? paths::Inside(folder, cells[1]) : Fail("");
        if (!target || !Files::IsTemporary(cells[0]) || cells[0].contains('/'))
            return std::nullopt;
        steps.push_back({paths::Join(folder, cells[0]), *target, {}});
    }
    return steps;
}

std::vector<std::string> DeadJournals(const std::string& folder) {
    std::vector<std::string> journals;
    std::error_code error;
    for (fs::directory_iterator at(folder, error), end; !error && at != end; at.increment(error))
        if (const std::string name = at->path().filename(); name.ends_with(JournalSuffix) && temporaries::IsDead(name))
            journals.push_back(at->path());
    return journals;
}

void SyncFoldersOf(const std::vector<Step>& steps) {
    std::set<std::string> folders;
    for (const Step& step : steps)
        folders.insert(paths::Parent(step.target));
    for (const std::string& folder : folders)
        temporaries::SyncFolder(folder);
}

/// Under the folder's lock. A whole journal was written after all its temporary files were synced, so the renaming
/// can always be finished; a temporary file that is gone was renamed already.
void FinishDeadSets(const std::string& folder) {
    for (const std::string& journal : DeadJournals(folder)) {
        if (const auto steps = ReadJournal(folder, journal)) {
            for (const Step& step : *steps)
                if (Files::IsFile(step.temporary) && rename(step.temporary.c_str(), step.target.c_str()) != 0)
                    Log::Error("{}", Cannot(step.target).error());
            SyncFoldersOf(*steps);
            Log::Info("finished replacing {} files in {}", steps->size(), folder);
        }
        unlink(journal.c_str());
    }
}

/// The old file keeps a second name: a link where the file system has them, else a copy.
Result<> KeepOld(const Step& step) {
    if (link(step.target.c_str(), step.backup.c_str()) == 0)
        return {};
    std::error_code error;
    fs::copy_file(step.target, step.backup, error);
    return error ? Fail("cannot write {}: {}", step.target, error.message()) : Result<>();
}

/// Puts back the first `count` files.
void Undo(const std::vector<Step>& steps, std::size_t count) {
    for (std::size_t index = count; index-- > 0;) {
        const Step& step = steps[index];
        if (step.hadTarget ? rename(step.backup.c_str(), step.target.c_str()) != 0 : unlink(step.target.c_str()) != 0)
            Log::Error("cannot put back {}: {}", step.target, std::generic_category().message(errno));
    }
    SyncFoldersOf(steps);
}

/// Under the folder's lock, once every temporary file is written.
Result<> Replace(const std::string& folder, std::vector<Step>& steps) {
    for (Step& step : steps) {
        step.hadTarget = Files::IsFile(step.target);
        if (const Result<> kept = step.hadTarget ? KeepOld(step) : Result<>(); !kept)
            return kept;
    }
    const std::string journal = temporaries::NewName(folder, JournalSuffix);
    // A failure names the first member, which is what the person saving knows of.
    Result<> replaced = temporaries::WriteSynced(journal, AsBytes(JournalText(folder, steps)), steps.front().target);
    if (replaced)
        temporaries::SyncFolder(folder);
    for (std::size_t index = 0; replaced && index < steps.size(); ++index) {
        const Step& step = steps[index];
        if (write_faults::Strike() || rename(step.temporary.c_str(), step.target.c_str()) != 0) {
            replaced = Cannot(step.target);
            Undo(steps, index);
        }
    }
    if (replaced)
        SyncFoldersOf(steps);
    unlink(journal.c_str());
    return replaced;
}

} // namespace

FileSet::FileSet(std::string folder) : mFolder(std::move(folder)) {}

void FileSet::Add(std::string name, Bytes bytes) {
    mMembers.push_back({std::move(name), std::move(bytes)});
}

void FileSet::Add(std::string name, std::string_view text) {
    const ByteView bytes = AsBytes(text);
    Add(std::move(name), Bytes(bytes.begin(), bytes.end()));
}

Result<> FileSet::Commit() {
    if (mMembers.empty())
        return {};
    const std::string folder = Files::Absolute(mFolder);
    if (!Files::IsFolder(folder))
        return Cannot(paths::Join(folder, mMembers.front().name), ENOENT);
    std::vector<Step> steps;
    std::vector<std::string> made; // sub-folders that a failure takes away again
    Result<> written;
    for (auto member = mMembers.begin(); written && member != mMembers.end(); ++member) {
        const auto target = paths::Inside(folder, member->name);
        if (!target) {
            written = Fail(target);
            break;
        }
        if (const std::string parent = paths::Parent(*target); !Files::IsFolder(parent)) {
            made.push_back(parent);
            written = Files::CreateFolder(parent);
        }
        Step& step =
            steps.emplace_back(temporaries::NewName(folder, ".tmp"), *target, temporaries::NewName(folder, ".old"));
        if (written)
            written = temporaries::WriteSynced(step.temporary, member->bytes, step.target);
    }
    if (written) {
        const FolderLock lock(folder);
        FinishDeadSets(folder);
        temporaries::RemoveDead(folder);
        written = Replace(folder, steps);
    }
    for (const Step& step : steps) {
        unlink(step.temporary.c_str());
        unlink(step.backup.c_str());
    }
    for (auto sub = made.rbegin(); !written && sub != made.rend(); ++sub)
        rmdir(sub->c_str());
    return written;
}

void FileSet::Recover(const std::string& folder) {
    if (DeadJournals(folder).empty())
        return;
    const FolderLock lock(folder);
    FinishDeadSets(folder);
}

void temporaries::SweepDead(const std::string& folder) {
    const FolderLock lock(folder);
    FinishDeadSets(folder);
    RemoveDead(folder);
}

} // namespace soma
