/*
 * Wraps the file dialog in awaitable helpers that give a plain path or a bool. The helpers
 * describe a dialog and pass it to Show, and the saving ones hand the chosen path on to
 * WriteChosen. A failure of the dialog or of the write ends in ReportFailure, so callers only test
 * the result.
 */
#include "tools/DialogUtil.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "ui/UIEventCode.h"

namespace soma {

namespace {

constexpr const char* SaveTitle = "保存文件";
constexpr const char* AllFiles = "所有文件";

bool WriteChosen(const std::string& path, ByteView bytes) {
    // Show has already reported a dialog that failed, so an empty path is passed over silently.
    if (path.empty())
        return false;
    Log::Info("{}", path);
    const Result<> written = Files::Write(path, bytes);
    if (!written)
        ReportFailure("保存失败\n" + written.error());
    return written.has_value();
}

} // namespace

Task<std::string> DialogUtil::Show(FileDialog dialog) {
    const Result<std::string> path = co_await FileDialog::Show(std::move(dialog));
    if (!path)
        ReportFailure("无法打开文件对话框\n" + path.error());
    co_return path.value_or("");
}

Task<std::string> DialogUtil::Open(std::string filter) {
    return Show({FileDialog::Kind::Open, "窗口标题", Folders::StreamingAssets(), std::move(filter)});
}

Task<std::string> DialogUtil::OpenDirDlg() {
    return Show({FileDialog::Kind::Folder, "Open Project"});
}

Task<std::string> DialogUtil::OpenSaveDialog(std::string ext) {
    return Show({FileDialog::Kind::Save, SaveTitle, Folders::Writable(), FileDialog::Filter(AllFiles, "*.dat"),
                 std::move(ext)});
}

Task<bool> DialogUtil::Save(Bytes bytes, std::string path, std::string filter, std::string ext) {
    // The bytes are a by-value parameter and live in the coroutine's frame while the dialog is
    // open.
    const std::string chosen = co_await Show({FileDialog::Kind::Save, SaveTitle, path, filter, ext});
    co_return WriteChosen(chosen, bytes);
}

Task<bool> DialogUtil::Save(Bytes bytes, std::string ext) {
    // No coroutine itself: the bytes move into the task of the longer overload, which keeps them.
    return Save(std::move(bytes), Folders::Writable(), FileDialog::Filter(AllFiles, "*.jpg"), std::move(ext));
}

Task<bool> DialogUtil::Save(std::string text, std::string ext) {
    const std::string chosen = co_await OpenSaveDialog(ext);
    co_return WriteChosen(chosen, AsBytes(text));
}

void ReportFailure(const std::string& text) {
    Log::Error("{}", text);
    ShowWindow("MessageBoxWinow", text);
}

} // namespace soma
