#pragma once

#include <map>
#include <string>

namespace soma::test {

/// Every file below a folder, by its name there ("a.dat", "model/b.png").
using FolderContents = std::map<std::string, std::string>;

/// Whether a file or folder on the way is a temporary one of a writer, as a kill may leave.
bool IsTemporaryName(const std::string& name);

enum class Temporaries { Skipped, Listed };
FolderContents TakeContents(const std::string& folder, Temporaries temporaries);
/// Puts back what differs and removes what was not there, so that unchanged files keep their times.
void RestoreContents(const std::string& folder, const FolderContents& files);

} // namespace soma::test
