/*
 * Gathers files in memory and replaces them together. `Commit` writes each member to a temporary
 * file in the folder, then hands the list to `temporaries::Replace` for the switch. A failure
 * before that point removes the temporary files here, and any failure takes back the sub-folders
 * that were made.
 */
#include "engine/io/FileSet.h"

#include <unistd.h>

#include "engine/io/Files.h"
#include "engine/io/Temporaries.h"

namespace soma {

FileSet::FileSet(std::string folder) : mFolder(std::move(folder)) {}

void FileSet::Add(std::string name, Bytes bytes) {
    mMembers.push_back({std::move(name), std::move(bytes)});
}

void FileSet::Add(std::string name, std::string_view text) {
    const ByteView bytes = AsBytes(text);
    Add(std::move(name), Bytes(bytes.begin(), bytes.end()));
}

Result<> FileSet::Commit() {
    // An empty set succeeds without looking at the folder.
    if (mMembers.empty())
        return {};
    const std::string folder = Files::Absolute(mFolder);
    if (!Files::IsFolder(folder))
        return Fail("cannot write {}: {}", paths::Join(folder, mMembers.front().name),
                    std::generic_category().message(ENOENT));
    std::vector<temporaries::Member> written;
    std::vector<std::string> made; // sub-folders that a failure takes away again
    Result<> committed;
    for (auto member = mMembers.begin(); committed && member != mMembers.end(); ++member) {
        const auto target = paths::Inside(folder, member->name);
        if (!target) {
            committed = Fail(target);
            break;
        }
        if (const std::string parent = paths::Parent(*target); !Files::IsFolder(parent)) {
            made.push_back(parent);
            committed = Files::CreateFolder(parent);
        }
        // Listed before it is written, so that a half-written file is unlinked as well.
        const auto& step = written.emplace_back(temporaries::NewName(folder, ".tmp"), *target, member->bytes);
        if (committed)
            committed = temporaries::WriteSynced(step.temporary, step.bytes, step.target);
    }
    if (committed)
        committed = temporaries::Replace(folder, written);
    else
        for (const temporaries::Member& member : written)
            unlink(member.temporary.c_str());
    // Backwards, so that inner folders go first: after "a" and then "a/b" were made, "a/b" is
    // removed before "a". `rmdir` refuses a folder that still holds anything.
    for (auto sub = made.rbegin(); !committed && sub != made.rend(); ++sub)
        rmdir(sub->c_str());
    return committed;
}

void FileSet::Recover(const std::string& folder) {
    temporaries::Recover(folder);
}

} // namespace soma
