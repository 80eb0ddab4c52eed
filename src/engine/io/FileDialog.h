#pragma once

#include "engine/core/Result.h"
#include "engine/core/Routine.h"

#include <string>

namespace soma {

/// One of the desktop's own dialogs for choosing a file or a folder.
struct FileDialog {
    enum class Kind {
        Open, ///< A file that exists.
        Save, ///< One name, which may be new. Replacing a file has to be confirmed.
        Folder,
    };

    Kind kind = Kind::Open;
    std::string title{};
    std::string initialDir{};
    /// Names and patterns in turn, with a NUL after each: `Filter` makes one pair. "*.*" matches every file.
    std::string filter{};
    /// For saving: added to a name that has no extension.
    std::string defExt{};

    /// `Filter("图片", "*.jpg;*.png")`
    static std::string Filter(std::string_view name, std::string_view patterns);

    /// The chosen path; empty after a cancel, and while another dialog is open. Frames go on meanwhile, but the window
    /// takes no presses.
    static Task<Result<std::string>> Show(FileDialog dialog);
    static bool IsOpen();
    /// How many have been opened: the mouse has been away over each.
    static int Openings();
};

} // namespace soma
