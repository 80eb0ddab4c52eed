#pragma once

// What `Files` and `FileSet` share about temporary files; not for use outside `engine/io`.

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace soma::temporaries {

/// A new name in `folder`, ".soma-PID-N" and `suffix`, so that a later process can tell whose it was.
std::string NewName(const std::string& folder, std::string_view suffix);
/// Whether `name` is that of a temporary file of a process that has died.
bool IsDead(std::string_view name);

/// Writes a new file and syncs it; a test may break the writing and the sync. It gets the permissions of `like` when
/// that is a file, and an error names `like` unless that is empty.
[[nodiscard]] Result<> WriteSynced(const std::string& path, ByteView bytes, const std::string& like);
/// Some file systems cannot sync a folder; what was renamed is whole either way.
void SyncFolder(const std::string& folder);

/// Finishes the sets of dead processes in `folder`, then removes what they left there. It waits for a set that a
/// living process is replacing there.
void SweepDead(const std::string& folder);
/// Removes only.
void RemoveDead(const std::string& folder);

} // namespace soma::temporaries
