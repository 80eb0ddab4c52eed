/*
 * Shows dialogs by running an outside program as a child process and waiting for it in a routine.
 * `Show` turns a `FileDialog` into a command line, and `Ask` turns the exit code and output into a
 * path, a cancel or a failure; a name saved without an extension may lead to a second question.
 * `isOpen` keeps it to one dialog at a time and is a plain variable, so all of this belongs on one
 * thread.
 */
#include "engine/io/FileDialog.h"

#include "engine/core/Strings.h"
#include "engine/io/ChildProcess.h"
#include "engine/io/Files.h"

namespace soma {

namespace {

constexpr const char* Program = "zenity";
constexpr int Cancelled = 1;

bool isOpen = false;
int openings = 0;

/// Also ends when the routine that waits for the dialog is stopped.
struct OpenScope {
    OpenScope() {
        isOpen = true;
        ++openings;
    }
    OpenScope(const OpenScope&) = delete;
    ~OpenScope() { isOpen = false; }
};

/// The dialog minds case, and files come from systems that do not.
std::string Globs(std::string_view patterns) {
    // "*.jpg;*.png" gives " *.jpg *.JPG *.png *.PNG". "*.*" becomes " *", as a glob with a dot
    // would miss names without one.
    std::string globs;
    for (const std::string& pattern : strings::Words(strings::Replace(patterns, ";", " ")))
        globs += pattern == "*.*" ? " *" : fmt::format(" {} {}", pattern, strings::Upper(pattern));
    return globs;
}

ChildProcess::Command CommandFor(const FileDialog& dialog) {
    ChildProcess::Command command{Program, "--file-selection", "--title=" + dialog.title};
    if (dialog.kind == FileDialog::Kind::Save)
        command.insert(command.end(), {"--save", "--confirm-overwrite"});
    else if (dialog.kind == FileDialog::Kind::Folder)
        command.push_back("--directory");
    if (!dialog.initialDir.empty())
        command.push_back("--filename=" + paths::AsFolder(Files::Absolute(dialog.initialDir)));
    const std::vector<std::string> texts = strings::Split(dialog.filter, '\0');
    // Takes a name and its patterns per step; an empty name, or one without patterns, ends the
    // list.
    for (std::size_t name = 0; name + 1 < texts.size() && !texts[name].empty(); name += 2)
        command.push_back(fmt::format("--file-filter={} |{}", texts[name], Globs(texts[name + 1])));
    return command;
}

/// What it printed, or nothing after a cancel.
Task<Result<std::optional<std::string>>> Ask(ChildProcess::Command command) {
    auto outcome = co_await ChildProcess::Run(std::move(command));
    if (!outcome)
        co_return Fail("file dialogs need the package \"{}\" ({})", Program, outcome.error());
    if (outcome->exitCode == Cancelled)
        co_return std::nullopt;
    if (outcome->exitCode != 0)
        co_return Fail("the file dialog ({}) ended with code {}", Program, outcome->exitCode);
    // Takes off a single line end, since any other would belong to the name.
    if (outcome->output.ends_with('\n'))
        outcome->output.pop_back();
    co_return outcome->output;
}

/// The dialog has only asked about the name as it was typed.
Task<Result<std::string>> WithExtension(std::string path, std::string extension) {
    path += extension.starts_with('.') ? extension : '.' + extension;
    if (!Files::IsFile(path))
        co_return path;
    const std::string question = fmt::format("--text={} 已存在。要替换它吗？", paths::FileName(path));
    const auto confirmed = co_await Ask({Program, "--question", "--no-markup", question});
    if (!confirmed)
        co_return Fail(confirmed);
    // Only presence tells yes from no, as the text of a yes may be empty. A no returns the same
    // empty path as a cancel.
    co_return confirmed->has_value() ? path : "";
}

} // namespace

std::string FileDialog::Filter(std::string_view name, std::string_view patterns) {
    // Added as characters: the literal "\0" would count as an empty string and add nothing.
    return std::string(name) + '\0' + std::string(patterns) + '\0';
}

Task<Result<std::string>> FileDialog::Show(FileDialog dialog) {
    if (isOpen)
        co_return "";
    // No suspension lies between the check and this, so two calls cannot both pass. It lasts until
    // the second question is answered too.
    const OpenScope open;
    const auto answer = co_await Ask(CommandFor(dialog));
    if (!answer)
        co_return Fail(answer);
    const std::string path = answer->value_or("");
    if (dialog.kind == Kind::Save && !path.empty() && !dialog.defExt.empty() && paths::Extension(path).empty())
        co_return co_await WithExtension(path, dialog.defExt);
    co_return path;
}

bool FileDialog::IsOpen() {
    return isOpen;
}

int FileDialog::Openings() {
    return openings;
}

} // namespace soma
