/*
 * Takes a snapshot of a folder's files, and brings a folder back to one by comparing it with a
 * fresh snapshot.
 */
#include "support/FolderContents.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace soma::test {

bool IsTemporaryName(const std::string& name) {
    // Looks at each part of the path, so an ordinary file inside a temporary folder counts too.
    return std::ranges::any_of(strings::Split(name, '/'), Files::IsTemporary);
}

FolderContents TakeContents(const std::string& folder, Temporaries temporaries) {
    FolderContents files;
    for (const FolderEntry& entry : Files::List(folder, Files::Depth::All).value())
        if (!entry.isFolder && (temporaries == Temporaries::Listed || !IsTemporaryName(entry.name)))
            files[entry.name] = AsText(Files::Read(entry.path).value());
    return files;
}

void RestoreContents(const std::string& folder, const FolderContents& files) {
    const auto must = [](const Result<>& done) {
        if (!done)
            throw std::runtime_error(done.error());
    };
    // Lists temporaries so that leftovers go as well. Removal comes before writing, as a stray
    // file "model" would stand in the way of "model/b.png". Folders left empty stay.
    for (const auto& [name, content] : TakeContents(folder, Temporaries::Listed))
        if (!files.contains(name))
            must(Files::Remove(paths::Join(folder, name)));
    for (const auto& [name, content] : files)
        if (Files::ReadText(paths::Join(folder, name)) != content)
            must(Files::Write(paths::Join(folder, name), content, Files::Parents::Create));
}

} // namespace soma::test
