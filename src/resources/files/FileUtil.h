#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace soma {

/// Whether it is worth an error line that a file does not exist.
enum class Presence { Required, Optional };

/// Plain files, and for reading also entries of zip archives ("/books/heart.zip!/heart/Config.dat").
class FileUtil {
public:
    [[nodiscard]] static Result<> CreateFolder(const std::string& path);
    /// Nothing when the file exists or cannot be made.
    static std::optional<std::ofstream> CreateFile(const std::string& path);
    /// Replaces the file whole or not at all.
    [[nodiscard]] static Result<> Write(const std::string& path, std::string_view content);
    [[nodiscard]] static Result<> CoverFile(const std::string& path, std::string_view content);
    [[nodiscard]] static Result<> WriteFileFromEnd(const std::string& path, std::string_view content);
    [[nodiscard]] static Result<> WriteFileLineFromEnd(const std::string& path, std::string_view content);
    /// A file that exists is left as it is, and that counts as success.
    [[nodiscard]] static bool WriteBytes(const std::string& path, ByteView bytes);
    static bool DeleteFile(const std::string& path);

    /// The text through `Compress`. Only a missing archive entry is logged.
    static std::optional<std::string> ReadFile(const std::string& path);
    /// Of the plain file `dir + name`; warns when it is missing.
    static std::optional<std::string> ReadFile(const std::string& dir, const std::string& name);
    static std::optional<Bytes> ReadFileWithByte(const std::string& path);
    /// The text as it is stored, less a byte-order mark.
    static Result<std::string> ReadFileNoCompress(const std::string& path);

    /// Drops a byte-order mark and all white space outside double quotes.
    static std::string Compress(std::string_view json);
    static std::string GetCompressedFileName(std::string_view url);
    static std::string GetCompressedEntryName(std::string_view url);

    /// In KB, rounded down for each file; 0 for what does not exist.
    static int GetAllFileSize(const std::string& folder);
    static int GetFileSize(const std::string& dir, const std::string& name);
};

/// The same readers with other reports.
class FileUtilExtensions {
public:
    /// Logs every failure.
    static std::optional<std::string> ReadFile(const std::string& path, Presence presence = Presence::Required);
    static std::optional<std::string> ReadFile(const std::string& dir, const std::string& name);
    /// What `ReadFile` gives and logs, for a read that was made elsewhere.
    static std::optional<std::string> TextOf(Result<std::optional<Bytes>> read, const std::string& path,
                                             Presence presence);
    /// The same with the failure given back, not logged. Nothing for a file that is missing and may be.
    static Result<std::optional<std::string>> TextOrFailure(Result<std::optional<Bytes>> read, const std::string& path,
                                                            Presence presence);
    /// The line that `TextOf` logs for a failure.
    static void LogFailure(const std::string& path, const std::string& failure);
    static std::optional<Bytes> ReadFileWithByte(const std::string& path);
    static Result<std::string> ReadFileNoCompress(const std::string& path);
};

/// False for "encode", which holds a folder's key.
bool MayLogTextOf(std::string_view path);

} // namespace soma
