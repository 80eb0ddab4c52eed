#include "engine/io/FileSet.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
/// living process is replacing. Closing the folder, or dying, lets go. Any account that can read the folder can hold
/// the same lock, so it is waited for only a while.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : mDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        constexpr auto Patience = std::chrono::seconds(3);
        const auto end = std::chrono::steady_clock::now() + Patience;
        // Where the file system has no locks, sets are still whole when only one process writes at a time.
        while (mDescriptor >= 0 && flock(mDescriptor, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK && std::chrono::steady_clock::now() > end)
                mIsBusy = true;
            if (mIsBusy || (errno != EWOULDBLOCK && errno != EINTR))
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() {
        if (mDescriptor >= 0)
            close(mDescriptor);
    }

    /// Another program held it all the time that was waited.
    bool IsBusy() const { return mIsBusy; }

private:
    int mDescriptor;
    bool mIsBusy = false;
};

std::string Busy(const std::string& folder) {
    return fmt::format("another program is using {}", folder);
}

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

/// Room for the largest set, with a line for each member that names two temporary files and a path.
constexpr std::size_t MostJournalBytes = 64 << 10;

/// None for a journal that was cut short, whose set was never begun; the reason for one that is no journal of ours.
std::expected<std::optional<std::string>, std::string> ReadJournalText(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::unexpected(std::generic_category().message(errno));
    std::string text(MostJournalBytes + 1, '\0');
    struct stat status;
    ssize_t count = -1;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
        std::cmp_less_equal(status.st_size, MostJournalBytes))
        count = read(descriptor, text.data(), text.size());
    close(descriptor);
    if (count < 0 || static_cast<std::size_t>(count) > MostJournalBytes)
        return std::unexpected(fmt::format("it is not a file of at most {} KiB", MostJournalBytes >> 10));
    text.resize(count);
    if (!text.starts_with(fmt::format("{}\n", JournalHeader)))
        return std::unexpected("it does not begin as a journal does");
    if (!text.ends_with(fmt::format("\n{}\n", JournalEnd)))
        return std::nullopt;
    return text;
}

/// A journal names only temporary files of its folder, and files below it once their links are followed. None for
/// one that was cut short; the reason for one that names anything else.
Result<std::optional<std::vector<Step>>> ReadJournal(const std::string& folder, const std::string& path) {
    const auto text = ReadJournalText(path);
    if (!text)
        return Fail("{}", text.error());
    if (!*text)
        return std::nullopt;
    std::vector<std::string> lines = strings::Split(**text, '\n');
    lines.pop_back();
    std::vector<Step> steps;
    for (auto line = lines.begin() + 1; line + 1 != lines.end(); ++line) {
        const std::vector<std::string> cells = strings::Split(*line, '\t');
        if (cells.size() != 2 || !Files::IsTemporary(cells[0]) || cells[0].contains('/'))
            return Fail("it names \"{}\", which is no temporary file of the folder", strings::Escaped(cells[0]));
        const std::string temporary = paths::Join(folder, cells[0]);
        // One that is gone was renamed already.
        if (std::error_code error; fs::symlink_status(temporary, error).type() != fs::file_type::regular &&
                                   fs::symlink_status(temporary, error).type() != fs::file_type::not_found)
            return Fail("{} is not a file", cells[0]);
        const auto target = Files::Inside(folder, cells[1]);
        if (!target)
            return Fail(target);
        steps.push_back({temporary, *target, {}});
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
        const auto steps = ReadJournal(folder, journal);
        if (!steps) {
            Log::Warning("left {} as it is: {}", journal, steps.error());
            continue;
        }
        if (*steps) {
            for (const Step& step : **steps)
                if (Files::IsFile(step.temporary) && rename(step.temporary.c_str(), step.target.c_str()) != 0)
                    Log::Error("{}", Cannot(step.target).error());
            SyncFoldersOf(**steps);
            Log::Info("finished replacing {} files in {}", (*steps)->size(), folder);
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
        if (lock.IsBusy())
            written = Fail("cannot write {}: {}", steps.front().target, Busy(folder));
        else {
            FinishDeadSets(folder);
            temporaries::RemoveDead(folder);
            written = Replace(folder, steps);
        }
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
    if (lock.IsBusy())
        return Log::Warning("left what a process half replaced in {} as it is: {}", folder, Busy(folder));
    FinishDeadSets(folder);
}

void temporaries::SweepDead(const std::string& folder) {
    // A write on its own is whole without the lock.
    if (const FolderLock lock(folder); !lock.IsBusy()) {
        FinishDeadSets(folder);
        RemoveDead(folder);
    }
}

} // namespace soma
