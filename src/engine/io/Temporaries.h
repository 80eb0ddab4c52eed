#pragma once

// Temporary files, the journals of sets of files and the lock on a folder, for `Files` and `FileSet`; not for use
// outside `engine/io`.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace soma::temporaries {

/// A new name in `folder`, ".soma-PID-N" and `suffix`, so that a later process can tell whose it was.
std::string NewName(const std::string& folder, std::string_view suffix);
/// Whether `name` is that of a temporary file or work folder of any process.
bool IsTemporary(std::string_view name);

/// All of `bytes`, or false with `errno` set; a test may break it after half of them.
bool WriteWhole(int descriptor, ByteView bytes);
/// Writes a new file and syncs it; a test may break the writing and the sync. It gets the permissions of `like` when
/// that is a file, and an error names `like` unless that is empty.
[[nodiscard]] Result<> WriteSynced(const std::string& path, ByteView bytes, const std::string& like);
/// Some file systems cannot sync a folder; what was renamed is whole either way.
void SyncFolder(const std::string& folder);

/// A file of a set, written to its temporary file in the folder of the set and synced.
struct Member {
    std::string temporary, target;
    ByteView bytes;
};
/// Renames the temporary files over their targets under the folder's lock, all or none. The temporary files are gone
/// afterwards, unless a failure could not be undone: then the next reader of the folder undoes it.
[[nodiscard]] Result<> Replace(const std::string& folder, const std::vector<Member>& members);

/// Finishes what writers that have gone left half replaced in `folder`. It waits a little for a writer that lives.
void Recover(const std::string& folder);
/// `Recover`, then removes what processes that have died left there, unless another program holds the folder: then
/// it does nothing.
void SweepDead(const std::string& folder);

} // namespace soma::temporaries
