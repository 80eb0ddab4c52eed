#include "engine/io/Temporaries.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <ranges>
#include <set>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Cipher.h"
#include "engine/io/Files.h"
#include "engine/io/OpenFile.h"
#include "engine/io/WriteFaults.h"

// A set is replaced under the lock on its folder, which its writer holds from before its journal is written until
// after the journal is removed. The kernel lets go of a lock only when its holder closes it or dies, so whoever holds
// the lock knows that every journal it finds there was left by a writer that has gone, whatever process number and
// namespace that writer had. A journal also says which way its set was going, and what each target held before and
// is to hold after, so that finishing it never overwrites a file that has changed since.

namespace soma::temporaries {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Prefix = ".soma-";
constexpr std::string_view JournalSuffix = ".set";
constexpr std::string_view JournalHeader = "file set 2";
/// Of the builds before, which named only each temporary file and its target, and went forward only.
constexpr std::string_view FirstJournalHeader = "file set 1";
/// Of one length, as the one is written over the other.
constexpr std::string_view Forward = "forward", Back = "reverse";
/// The last line: a journal without it is no journal of ours, for a journal gets its name only once it is whole.
constexpr std::string_view JournalEnd = "end";
/// Room for the largest set, with a line for each member that names two temporary files and a path.
constexpr std::size_t MostJournalBytes = 64 << 10;

std::string Reason(int error = errno) {
    return std::generic_category().message(error);
}

std::unexpected<std::string> Cannot(std::string_view verb, const std::string& path, int error = errno) {
    return Fail("cannot {} {}: {}", verb, path, Reason(error));
}

std::optional<pid_t> OwnerOf(std::string_view name) {
    if (!name.starts_with(Prefix))
        return std::nullopt;
    name.remove_prefix(Prefix.size());
    pid_t owner = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), owner);
    if (error != std::errc{} || end == name.data() || owner <= 0 || name.size() - (end - name.data()) < 2 ||
        *end != '-')
        return std::nullopt;
    return owner;
}

/// By its number, which is all that a temporary file written outside the lock tells; a process of another user is
/// alive too: that answer is EPERM. A number given out again keeps a file until that process ends, and a process
/// in another namespace may lose one, which fails its save.
bool IsDead(std::string_view name) {
    const auto owner = OwnerOf(name);
    return owner && *owner != getpid() && kill(*owner, 0) != 0 && errno == ESRCH;
}

bool IsMissing(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

/// Sets in one folder are replaced one at a time, also by different processes, and a sweep never takes what a
/// living process is replacing. Any account that can read the folder can hold the same lock, so it is waited for
/// only a while.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder, std::chrono::milliseconds patience = std::chrono::seconds(3))
        : mFolder(folder, O_RDONLY | O_DIRECTORY) {
        const auto end = std::chrono::steady_clock::now() + patience;
        while (mFolder.IsOpen() && flock(mFolder.Get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK && std::chrono::steady_clock::now() > end)
                mIsBusy = true;
            if (mIsBusy || (errno != EWOULDBLOCK && errno != EINTR))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        mIsHeld = mFolder.IsOpen();
    }

    /// Another program held it all the time that was waited.
    bool IsBusy() const { return mIsBusy; }
    /// Where the file system has no locks, sets are still whole when only one process writes at a time, and a
    /// journal is judged by its writer's number.
    bool IsHeld() const { return mIsHeld; }

private:
    OpenFile mFolder;
    bool mIsBusy = false, mIsHeld = false;
};

std::string Busy(const std::string& folder) {
    return fmt::format("another program is using {}", folder);
}

/// What a file holds, or that there is none.
struct Mark {
    bool exists = false;
    std::uint64_t size = 0;
    std::uint32_t checksum = 0;

    bool operator==(const Mark&) const = default;

    std::string ToText() const { return exists ? fmt::format("{}:{:08x}", size, checksum) : "-"; }
    static std::optional<Mark> FromText(std::string_view text) {
        if (text == "-")
            return Mark();
        const std::vector<std::string> parts = strings::Split(text, ':');
        Mark mark{.exists = true};
        if (parts.size() != 2 ||
            std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), mark.size).ptr !=
                parts[0].data() + parts[0].size() ||
            std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), mark.checksum, 16).ptr !=
                parts[1].data() + parts[1].size())
            return std::nullopt;
        return mark;
    }
    static Mark Of(ByteView bytes) { return {true, bytes.size(), cipher::Crc32(bytes)}; }
};

/// Of the file at `path`, read in pieces; none when it cannot be read. `size`, when given, is the only size worth
/// reading for.
std::optional<Mark> MarkOf(const std::string& path, std::optional<std::uint64_t> size = {}) {
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status;
    if (!file.IsOpen())
        return errno == ENOENT ? std::optional(Mark()) : std::nullopt;
    if (!file.GetStatus(status) || !S_ISREG(status.st_mode))
        return std::nullopt;
    Mark mark{.exists = true, .size = static_cast<std::uint64_t>(status.st_size)};
    if (size && *size != mark.size)
        return mark;
    Bytes piece(1 << 20);
    for (std::uint64_t done = 0; done < mark.size;) {
        const ssize_t count = file.ReadAt(piece, done);
        if (count <= 0)
            return std::nullopt;
        mark.checksum = cipher::Crc32(ByteView(piece).first(count), mark.checksum);
        done += count;
    }
    return mark;
}

bool Holds(const std::string& path, const Mark& mark) {
    return MarkOf(path, mark.size) == mark;
}

/// One member on its way: its temporary file, the file it replaces and, when there is one, a second name for the old
/// file while the set is replaced, so that a failure can put it back. Paths are whole.
struct Step {
    std::string temporary, backup, target;
    Mark old, fresh;
};

struct Journal {
    std::string path;
    bool isGoingBack = false;
    std::vector<Step> steps;
    /// Whether the steps say what their targets held; a journal of an earlier build does not.
    bool isMarked = true;
};

std::string JournalText(const std::string& folder, const std::vector<Step>& steps) {
    std::string text = fmt::format("{}\n{}\n", JournalHeader, Forward);
    for (const Step& step : steps)
        text += fmt::format("{}\t{}\t{}\t{}\t{}\n", paths::FileName(step.temporary),
                            step.backup.empty() ? "-" : paths::FileName(step.backup), step.old.ToText(),
                            step.fresh.ToText(), fs::path(step.target).lexically_relative(folder).string());
    return text + fmt::format("{}\n", JournalEnd);
}

/// Of a journal that is small enough to be one, and begins as one.
Result<std::string> ReadJournalText(const std::string& path) {
    const OpenFile file(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
    Bytes bytes(MostJournalBytes + 1);
    struct stat status;
    ssize_t count = -1;
    if (file.GetStatus(status) && S_ISREG(status.st_mode) && std::cmp_less_equal(status.st_size, MostJournalBytes))
        count = file.ReadAt(bytes, 0);
    if (count < 0 || std::cmp_greater(count, MostJournalBytes))
        return Fail("it is not a file of at most {} KiB", MostJournalBytes >> 10);
    const std::string text(AsText(ByteView(bytes).first(count)));
    if (!text.starts_with(fmt::format("{}\n", JournalHeader)) &&
        !text.starts_with(fmt::format("{}\n", FirstJournalHeader)))
        return Fail("it does not begin as a journal does");
    if (!text.ends_with(fmt::format("\n{}\n", JournalEnd)))
        return Fail("it was cut short");
    return text;
}

/// A temporary file of the folder itself, a plain file or none, judged by what the name leads to.
Result<std::string> TemporaryIn(const std::string& folder, const std::string& name) {
    if (!IsTemporary(name) || name.contains('/'))
        return Fail("it names \"{}\", which is no temporary file", strings::Escaped(name));
    const std::string path = paths::Join(folder, name);
    std::error_code error;
    if (const fs::file_type type = fs::symlink_status(path, error).type();
        type != fs::file_type::regular && type != fs::file_type::not_found)
        return Fail("{} is not a file", name);
    return path;
}

Result<Journal> ReadFirstJournal(const std::string& folder, const std::string& path,
                                 const std::vector<std::string>& lines) {
    Journal journal{path, false, {}, false};
    for (auto line = lines.begin() + 1; line + 1 != lines.end(); ++line) {
        const std::vector<std::string> cells = strings::Split(*line, '\t');
        const auto temporary =
            cells.size() == 2 ? TemporaryIn(folder, cells[0]) : Fail("a line of it is not one of a journal");
        const auto target = temporary ? Files::Inside(folder, cells[1]) : Fail(temporary);
        if (!target)
            return Fail(target);
        journal.steps.push_back({*temporary, "", *target, {}, {}});
    }
    return journal;
}

/// Every name in it leads to a place in its folder once links are followed, and every temporary file is one.
Result<Journal> ReadJournal(const std::string& folder, const std::string& path) {
    const auto text = ReadJournalText(path);
    if (!text)
        return Fail(text);
    std::vector<std::string> lines = strings::Split(*text, '\n');
    lines.pop_back();
    if (lines.front() == FirstJournalHeader)
        return ReadFirstJournal(folder, path, lines);
    if (lines.size() < 3 || (lines[1] != Forward && lines[1] != Back))
        return Fail("it does not say which way its set goes");
    Journal journal{path, lines[1] == Back, {}};
    for (auto line = lines.begin() + 2; line + 1 != lines.end(); ++line) {
        const std::vector<std::string> cells = strings::Split(*line, '\t');
        if (cells.size() != 5)
            return Fail("a line of it is not one of a journal");
        Step& step = journal.steps.emplace_back();
        const auto temporary = TemporaryIn(folder, cells[0]);
        const auto backup = cells[1] == "-" ? Result<std::string>() : TemporaryIn(folder, cells[1]);
        const auto old = Mark::FromText(cells[2]), fresh = Mark::FromText(cells[3]);
        const auto target = Files::Inside(folder, cells[4]);
        if (!temporary || !backup || !target)
            return Fail("{}", !temporary ? temporary.error() : !backup ? backup.error() : target.error());
        if (!old || !fresh || !fresh->exists || old->exists == backup->empty())
            return Fail("it marks {} as no journal does", cells[4]);
        step = {*temporary, *backup, *target, *old, *fresh};
    }
    return journal;
}

void SyncFoldersOf(const std::string& folder, const std::vector<Step>& steps) {
    std::set<std::string> folders = {folder};
    for (const Step& step : steps)
        folders.insert(paths::Parent(step.target));
    for (const std::string& each : folders)
        SyncFolder(each);
}

/// The last step of a set, whichever way it went: what it left is removed, then the journal.
void Close(const std::string& folder, const Journal& journal) {
    for (const Step& step : journal.steps) {
        unlink(step.temporary.c_str());
        if (!step.backup.empty())
            unlink(step.backup.c_str());
    }
    SyncFoldersOf(folder, journal.steps);
    unlink(journal.path.c_str());
    SyncFolder(folder);
}

/// Puts the old file back, or takes away the file that the set added.
bool PutBack(const Step& step) {
    if (write_faults::Strike())
        return false;
    return step.backup.empty() ? unlink(step.target.c_str()) == 0 || errno == ENOENT
                               : rename(step.backup.c_str(), step.target.c_str()) == 0;
}

/// Under the folder's lock, for a journal whose writer has gone. A whole journal was written after all its temporary
/// files were synced, so the renaming can always be finished; a temporary file that is gone was renamed already, and
/// an old file that is gone was put back already. A target that has changed since is left as it is.
Result<> Finish(const std::string& folder, const Journal& journal) {
    Result<> finished;
    std::vector<std::string> changed;
    if (!journal.isGoingBack)
        for (const Step& step : journal.steps) {
            if (IsMissing(step.temporary))
                continue;
            if (journal.isMarked && !Holds(step.target, step.old))
                changed.push_back(step.target);
            else if ((write_faults::Strike() || rename(step.temporary.c_str(), step.target.c_str()) != 0) && finished)
                finished = Cannot("write", step.target);
        }
    else
        for (const Step& step : journal.steps | std::views::reverse) {
            if (step.backup.empty() ? !Holds(step.target, step.fresh) : IsMissing(step.backup))
                continue;
            if (!step.backup.empty() && !IsMissing(step.target) && !Holds(step.target, step.fresh) &&
                !Holds(step.target, step.old))
                changed.push_back(step.target);
            else if (!PutBack(step) && finished)
                finished = Cannot("put back", step.target);
        }
    if (!finished)
        return finished;
    for (const std::string& target : changed)
        Log::Warning("left {} as it is: it has changed since a set that it belongs to was begun", target);
    Close(folder, journal);
    Log::Info("{} {} files in {}", journal.isGoingBack ? "put back" : "finished replacing", journal.steps.size(),
              folder);
    return {};
}

/// What `folder` holds that is named as temporary files are, in one listing.
std::vector<std::string> TemporariesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator at(folder, error), end; !error && at != end; at.increment(error))
        if (std::string name = at->path().filename(); IsTemporary(name))
            names.push_back(std::move(name));
    return names;
}

/// Of `names`, the journals that writers left: all of them under the folder's lock, else those whose writer's number
/// has died.
std::vector<std::string> LeftJournals(const std::vector<std::string>& names, bool isLocked) {
    std::vector<std::string> journals;
    for (const std::string& name : names)
        if (name.ends_with(JournalSuffix) && (isLocked || IsDead(name)))
            journals.push_back(name);
    return journals;
}

/// Gives the names that the journals which could not be finished still need.
std::set<std::string> FinishLeftSets(const std::string& folder, const std::vector<std::string>& names, bool isLocked) {
    std::set<std::string> needed;
    for (const std::string& name : LeftJournals(names, isLocked)) {
        const std::string path = paths::Join(folder, name);
        const auto journal = ReadJournal(folder, path);
        if (!journal) {
            Log::Warning("left {} as it is: {}", path, journal.error());
            continue;
        }
        if (const Result<> finished = Finish(folder, *journal); !finished) {
            Log::Warning("left what a process half replaced in {} as it is: {}", folder, finished.error());
            needed.insert(name);
            for (const Step& step : journal->steps)
                needed.insert({paths::FileName(step.temporary), paths::FileName(step.backup)});
        }
    }
    return needed;
}

/// Finishes the sets that writers left in `folder`, then removes what processes that died while writing left there,
/// such as a temporary file and the library's own beside it, but for what a journal still needs. What a living
/// process has there may still be in hand.
void Sweep(const std::string& folder, bool isLocked) {
    const std::vector<std::string> names = TemporariesIn(folder);
    const std::set<std::string> needed = FinishLeftSets(folder, names, isLocked);
    std::error_code error;
    for (const std::string& name : names)
        if (IsDead(name) && !needed.contains(name))
            fs::remove_all(paths::Join(folder, name), error);
}

/// The old file keeps a second name: a link where the file system has them, else a copy.
Result<> KeepOld(const Step& step) {
    if (link(step.target.c_str(), step.backup.c_str()) == 0)
        return {};
    std::error_code error;
    fs::copy_file(step.target, step.backup, error);
    return error ? Fail("cannot write {}: {}", step.target, error.message()) : Result<>();
}

/// Under the folder's lock: writes the journal beside, then gives it its name, so that a journal is always whole.
Result<Journal> Begin(const std::string& folder, std::vector<Step> steps) {
    const std::string text = JournalText(folder, steps);
    // A failure names the first member, which is what the person saving knows of.
    if (text.size() > MostJournalBytes)
        return Fail("cannot write {}: a set of {} files is too large", steps.front().target, steps.size());
    Journal journal{NewName(folder, JournalSuffix), false, std::move(steps)};
    const std::string written = NewName(folder, ".tmp");
    Result<> begun = WriteSynced(written, AsBytes(text), journal.steps.front().target);
    if (begun && (write_faults::Strike() || rename(written.c_str(), journal.path.c_str()) != 0))
        begun = Cannot("write", journal.steps.front().target);
    if (!begun) {
        unlink(written.c_str());
        return Fail(begun);
    }
    SyncFolder(folder);
    return journal;
}

/// Says in the journal that the set goes back, before the first file is put back. Should that fail, the files are
/// put back all the same, and a kill meanwhile finishes the set instead.
void TurnBack(const Journal& journal) {
    const OpenFile file(journal.path, O_WRONLY);
    const auto at = static_cast<off_t>(JournalHeader.size() + 1);
    if (write_faults::Strike() || pwrite(file.Get(), Back.data(), Back.size(), at) != std::ssize(Back) ||
        write_faults::Strike() || fdatasync(file.Get()) != 0)
        Log::Error("cannot write {}: {}", journal.path, Reason());
}

/// Puts back the first `count` files; false if one could not be.
bool Undo(const std::string& folder, const Journal& journal, std::size_t count) {
    TurnBack(journal);
    bool undone = true;
    for (std::size_t index = count; index-- > 0;)
        if (!PutBack(journal.steps[index])) {
            Log::Error("cannot put back {}: {}", journal.steps[index].target, Reason());
            undone = false;
        }
    SyncFoldersOf(folder, journal.steps);
    return undone;
}

/// Under the folder's lock, once every temporary file is written.
Result<> ReplaceLocked(const std::string& folder, const std::vector<Member>& members) {
    std::vector<Step> steps;
    for (const Member& member : members)
        steps.emplace_back(member.temporary, "", member.target, Mark(), Mark::Of(member.bytes));
    Result<> replaced;
    for (auto step = steps.begin(); replaced && step != steps.end(); ++step)
        if (const auto old = MarkOf(step->target); !old)
            replaced = Cannot("read", step->target);
        else if ((step->old = *old).exists)
            step->backup = NewName(folder, ".old");
    // The old files get their second names only once the journal is there to remove them.
    const Result<Journal> journal = replaced ? Begin(folder, steps) : Result<Journal>(Fail(replaced));
    for (auto step = steps.begin(); journal && replaced && step != steps.end(); ++step)
        if (!step->backup.empty())
            replaced = KeepOld(*step);
    if (!journal || !replaced) {
        Close(folder, {journal ? journal->path : "", false, steps});
        return journal ? replaced : Fail(journal);
    }
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const Step& step = steps[index];
        if (write_faults::Strike() || rename(step.temporary.c_str(), step.target.c_str()) != 0) {
            replaced = Cannot("write", step.target);
            // What cannot be put back now, the next reader puts back from the old files that are kept.
            if (!Undo(folder, *journal, index))
                return replaced;
            break;
        }
    }
    Close(folder, *journal);
    return replaced;
}

} // namespace

std::string NewName(const std::string& folder, std::string_view suffix) {
    static std::atomic<int> count = 0;
    return fs::path(folder) / fmt::format("{}{}-{}{}", Prefix, getpid(), ++count, suffix);
}

bool IsTemporary(std::string_view name) {
    return OwnerOf(name).has_value();
}

bool WriteWhole(int descriptor, ByteView bytes) {
    const std::size_t half = bytes.size() / 2;
    const auto write = [descriptor](ByteView piece) {
        while (!piece.empty()) {
            const ssize_t count = ::write(descriptor, piece.data(), piece.size());
            if (count >= 0)
                piece = piece.subspan(count);
            else if (errno != EINTR)
                return false;
        }
        return true;
    };
    return descriptor >= 0 && write(bytes.first(half)) && !write_faults::Strike() && write(bytes.subspan(half));
}

Result<> WriteSynced(const std::string& path, ByteView bytes, const std::string& like) {
    const std::string& shown = like.empty() ? path : like;
    const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file.Write(bytes))
        return Cannot("write", shown);
    if (struct stat old; stat(like.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        chmod(path.c_str(), old.st_mode & 0777);
    if (write_faults::Strike() || !file.Sync())
        return Cannot("write", shown);
    return {};
}

void SyncFolder(const std::string& folder) {
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

Result<> Replace(const std::string& folder, const std::vector<Member>& members) {
    const FolderLock lock(folder);
    if (!lock.IsBusy()) {
        Sweep(folder, lock.IsHeld());
        return ReplaceLocked(folder, members);
    }
    for (const Member& member : members)
        unlink(member.temporary.c_str());
    return Fail("cannot write {}: {}", members.front().target, Busy(folder));
}

void Recover(const std::string& folder) {
    const std::vector<std::string> names = TemporariesIn(folder);
    if (LeftJournals(names, true).empty())
        return;
    const FolderLock lock(folder);
    if (lock.IsBusy())
        return Log::Warning("left what a process half replaced in {} as it is: {}", folder, Busy(folder));
    FinishLeftSets(folder, names, lock.IsHeld());
}

void SweepDead(const std::string& folder) {
    // A write on its own is whole without the lock, so it waits for none.
    if (const FolderLock lock(folder, {}); !lock.IsBusy())
        Sweep(folder, lock.IsHeld());
}

} // namespace soma::temporaries
