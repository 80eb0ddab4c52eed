#pragma once

#include "engine/io/FileDialog.h"

namespace soma {

/// The file dialogs of the authoring tools. A cancel gives an empty path or false. So does a failure, which is logged
/// and shown in a message box.
///
///     const std::string path = co_await DialogUtil::Open(FileDialog::Filter("图片(*.jpg)", "*.jpg"));
class DialogUtil {
public:
    static Task<std::string> Show(FileDialog dialog);

    /// Starts in the streaming-assets folder.
    static Task<std::string> Open(std::string filter);
    static Task<std::string> OpenDirDlg();
    static Task<std::string> OpenSaveDialog(std::string ext);

    /// These replace the chosen file whole or not at all. `path` is the folder to start in.
    static Task<bool> Save(Bytes bytes, std::string path, std::string filter, std::string ext);
    static Task<bool> Save(Bytes bytes, std::string ext);
    static Task<bool> Save(std::string text, std::string ext);
};

/// Logs an error and shows it in a message box, for an author who does not watch the log.
void ReportFailure(const std::string& text);

} // namespace soma
