#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace soma {

/// Files of one folder that are replaced together, such as tables that name each other's rows: afterwards the folder
/// holds either all of them as they were or all of them new.
///
/// Each member is first written to a temporary file in the folder and synced. Then, under a lock on the folder, the
/// old files get second names, a journal that names each temporary file, the file it replaces and what both hold is
/// written and synced, and the temporary files are renamed in order. A failure says in the journal that the set goes
/// back, then undoes the renames that were done. A process that dies leaves its journal, and the next `Recover`, or
/// the next write into that folder, finishes the set the way it was going.
class FileSet {
public:
    /// `folder` must exist: a set never creates it.
    explicit FileSet(std::string folder);

    /// `name` is relative to the folder and may lie in a sub-folder of it, which is created when missing.
    void Add(std::string name, Bytes bytes);
    void Add(std::string name, std::string_view text);

    /// Once. The error names the member that could not be written, or says that another program holds the folder.
    [[nodiscard]] Result<> Commit();

    /// Finishes what processes that died in `folder` left half replaced. Whoever reads a folder that sets are saved
    /// into runs this first; a folder without a journal costs one listing. A journal that names anything outside the
    /// folder, links followed, or is no journal at all is left as it is, with a warning, and so is every journal
    /// while another program holds the folder for longer than a few seconds.
    static void Recover(const std::string& folder);

private:
    struct Member {
        std::string name;
        Bytes bytes;
    };

    std::string mFolder;
    std::vector<Member> mMembers;
};

} // namespace soma
