#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace soma {

/// Files of one folder that are replaced together, such as tables that name each other's rows: afterwards the folder
/// holds either all of them as they were or all of them new.
///
/// Each member is first written to a temporary file in the folder and synced. Then a journal that names each
/// temporary file and the file it replaces is written and synced, and the temporary files are renamed in order. A
/// failure undoes the renames that were done; a process that dies leaves its journal, and the next `Recover`, or the
/// next write into that folder, finishes the renaming.
class FileSet {
public:
    /// `folder` must exist: a set never creates it.
    explicit FileSet(std::string folder);

    /// `name` is relative to the folder and may lie in a sub-folder of it, which is created when missing.
    void Add(std::string name, Bytes bytes);
    void Add(std::string name, std::string_view text);

    /// Once. The error names the member that could not be written.
    [[nodiscard]] Result<> Commit();

    /// Finishes what processes that died in `folder` left half replaced. Whoever reads a folder that sets are saved
    /// into runs this first; a folder without a journal costs one listing.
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
