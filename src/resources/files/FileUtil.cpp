/*
 * Reads and writes whole files, and turns stored bytes into text for the parsers. The text readers
 * fetch through `locations::ReadIfPresent` with a size limit, drop a byte-order mark, and mostly
 * strip white space outside quotes too. Text from an archive is also logged, unless `MayLogTextOf`
 * holds it back. The two classes share these steps and differ in what they report: `FileUtil`
 * mostly gives back an empty value, while the text readers of `FileUtilExtensions` tell a missing
 * file from a failed read. Nothing is kept between calls.
 */
#include "resources/files/FileUtil.h"

#include <bit>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Locations.h"
#include "resources/catalog/BundleEncryption.h"

namespace soma {
namespace {

using Read = Result<std::optional<Bytes>>;

// A read has three states: a failure, a success without bytes, and a success with bytes. Only the
// second counts as missing, so a failed read gives false here.
bool IsMissing(const Read& read) {
    return read && !*read;
}

/// Logs the case that it tells.
bool IsMissingEntry(const Read& read, const std::string& path) {
    // A missing plain file gives false as well; reporting it is left to the caller.
    if (!IsMissing(read) || !locations::IsInArchive(path))
        return false;
    Log::Error("Not found the BundleManifest :{}", path);
    return true;
}

// Without `most` the size is not bounded, which `ReadFileWithByte` relies on. The text readers
// pass `MostRecordBytes`.
Result<Bytes> ReadBytes(const std::string& path, std::uint64_t most = std::numeric_limits<std::uint64_t>::max()) {
    Read read = locations::ReadIfPresent(path, most);
    // Called for its log line, so the answer is dropped. It has to come before `read` is moved
    // from on the next line.
    IsMissingEntry(read, path);
    return locations::Required(std::move(read), path);
}

std::string LoggedIfArchived(std::string text, const std::string& path) {
    if (locations::IsInArchive(path) && MayLogTextOf(path))
        Log::Info("{}", text);
    return text;
}

std::string CompactText(ByteView bytes, const std::string& path) {
    std::string text = FileUtil::Compress(AsText(bytes));
    // White space can survive `Compress` at the end when a quote is never closed: `{"a ` keeps its
    // last space there and loses it here.
    if (const std::string_view trimmed = strings::Trim(text); trimmed.size() < text.size())
        text = trimmed;
    return LoggedIfArchived(std::move(text), path);
}

/// The first character of a text that is not empty, and its UTF-8. A malformed byte is taken alone and gives U+FFFD.
std::pair<char32_t, std::string_view> TakeCharacter(std::string_view& text) {
    constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length: 0xE4 is 11100100, so three bytes.
    // The cap keeps a sequence that is cut off at the end of the text within it.
    const std::size_t length = lead < 0x80 ? 1 : std::min<std::size_t>(std::countl_one(lead), text.size());
    const std::string_view taken = text.substr(0, length);
    const std::u32string decoded = lead < 0x80 ? std::u32string() : strings::Decode(taken);
    // A decoded U+FFFD is accepted only when the text really holds EF BF BD; otherwise it is the
    // decoder's mark for malformed input.
    if (lead < 0x80 || (decoded.size() == 1 && (decoded[0] != 0xFFFD || taken == Replacement))) {
        text.remove_prefix(length);
        return {lead < 0x80 ? lead : decoded[0], taken};
    }
    // Dropping one byte, not `length`, lets the next call start right behind the bad one. In E4 22
    // the quote 22 is thus still seen, and `Compress` keeps its count of quotes.
    text.remove_prefix(1);
    return {0xFFFD, Replacement};
}

int Kilobytes(std::uint64_t bytes) {
    return static_cast<int>(bytes / 1024);
}

} // namespace

Result<> FileUtil::CreateFolder(const std::string& path) {
    // An existing folder is only noted; the call below is made in both cases and its result is
    // what the caller gets.
    if (Files::IsFolder(path))
        Log::Info("{}当前文件已存在", path);
    return Files::CreateFolder(path);
}

std::optional<std::ofstream> FileUtil::CreateFile(const std::string& path) {
    // Opening a `std::ofstream` in its default mode empties an existing file, so this check has to
    // come first.
    if (Files::IsFile(path)) {
        Log::Error("CreateFile failed: File is exists");
        return std::nullopt;
    }
    std::ofstream writer(path);
    if (!writer) {
        Log::Error("cannot create {}", path);
        return std::nullopt;
    }
    return writer;
}

Result<> FileUtil::Write(const std::string& path, std::string_view content) {
    return Files::Write(path, content);
}

Result<> FileUtil::CoverFile(const std::string& path, std::string_view content) {
    return Write(path, content);
}

Result<> FileUtil::WriteFileFromEnd(const std::string& path, std::string_view content) {
    return Files::Append(path, content);
}

Result<> FileUtil::WriteFileLineFromEnd(const std::string& path, std::string_view content) {
    return Files::Append(path, std::string(content) + '\n');
}

bool FileUtil::WriteBytes(const std::string& path, ByteView bytes) {
    // The `||` skips the write for an existing file without comparing its bytes, so true does not
    // prove that the file holds `bytes`.
    return Files::IsFile(path) || Files::Write(path, bytes);
}

bool FileUtil::DeleteFile(const std::string& path) {
    // A missing file is made a failure like a failed removal, so both end in the same log line and
    // in false.
    const Result<> removed = Files::IsFile(path) ? Files::Remove(path) : Fail("File is not exists");
    if (!removed)
        Log::Error("DeleteFile failed: {}", removed.error());
    return removed.has_value();
}

std::optional<std::string> FileUtil::ReadFile(const std::string& path) {
    // The failure's text is dropped here, so a caller that needs the reason should use
    // `FileUtilExtensions::TextOrFailure`.
    const auto bytes = ReadBytes(path, locations::MostRecordBytes);
    return bytes ? std::optional(CompactText(*bytes, path)) : std::nullopt;
}

std::optional<std::string> FileUtil::ReadFile(const std::string& dir, const std::string& name) {
    if (!Files::IsFolder(dir))
        Log::Warning("{}{} this Path is not exists", dir, name);
    // The two parts are joined with no separator, so `dir` has to end in one: "a" and "b.txt"
    // would name "ab.txt".
    if (Files::IsFile(dir + name))
        return ReadFile(dir + name);
    Log::Warning("ReadFile failed: File is not exists:{}{}", dir, name);
    return std::nullopt;
}

std::optional<Bytes> FileUtil::ReadFileWithByte(const std::string& path) {
    auto bytes = ReadBytes(path);
    return bytes ? std::optional(*std::move(bytes)) : std::nullopt;
}

Result<std::string> FileUtil::ReadFileNoCompress(const std::string& path) {
    // These branches only log. The read below is made in any case and decides the result.
    if (locations::IsInArchive(path))
        Log::Info("{}走ZipFile方式", path);
    else if (!Files::IsFile(locations::ToPath(path)))
        Log::Warning("不存在:{}", path);
    return FileUtilExtensions::ReadFileNoCompress(path);
}

std::string FileUtil::Compress(std::string_view json) {
    json = strings::WithoutByteOrderMark(json);
    // Character by character in place of the whole text widened, which took four times its size and more.
    std::string kept;
    // A malformed byte grows to the three bytes of U+FFFD, so this size is a first guess and not
    // an upper bound.
    kept.reserve(json.size());
    bool isQuoted = false, isEscaped = false;
    for (std::string_view rest = json; !rest.empty();) {
        const auto [character, taken] = TakeCharacter(rest);
        // Uses the state left by the character before, so it must run ahead of the update below.
        // In `"a\" b"` the inner quote is escaped and the space stays; after `\\` the second
        // backslash clears the state and a quote counts again.
        if (character == '"' && !isEscaped)
            isQuoted = !isQuoted;
        isEscaped = character == '\\' && !isEscaped;
        if (isQuoted || !strings::IsSpace(character))
            kept += taken;
    }
    return kept;
}

std::string FileUtil::GetCompressedFileName(std::string_view url) {
    return locations::ArchiveOf(url);
}

std::string FileUtil::GetCompressedEntryName(std::string_view url) {
    return locations::EntryOf(url);
}

int FileUtil::GetAllFileSize(const std::string& folder) {
    int sum = 0;
    // A folder that cannot be listed counts as empty. Each file is rounded by itself, so three
    // files of 1000 bytes add up to 0 and not to 2.
    for (const FolderEntry& entry : Files::List(folder, Files::Depth::All).value_or(std::vector<FolderEntry>()))
        sum += Kilobytes(entry.size);
    return sum;
}

int FileUtil::GetFileSize(const std::string& dir, const std::string& name) {
    return Files::IsFolder(dir) ? Kilobytes(Files::SizeOf(dir + name).value_or(0)) : 0;
}

std::optional<std::string> FileUtilExtensions::ReadFile(const std::string& path, Presence presence) {
    return TextOf(locations::ReadIfPresent(path, locations::MostRecordBytes), path, presence);
}

std::optional<std::string> FileUtilExtensions::ReadFile(const std::string& dir, const std::string& name) {
    return ReadFile(dir + name);
}

// Nothing is returned both for a failure and for a missing file that is tolerated; `TextOrFailure`
// keeps the two apart.
std::optional<std::string> FileUtilExtensions::TextOf(Read read, const std::string& path, Presence presence) {
    auto text = TextOrFailure(std::move(read), path, presence);
    if (!text) {
        LogFailure(path, text.error());
        return std::nullopt;
    }
    return *std::move(text);
}

Result<std::optional<std::string>> FileUtilExtensions::TextOrFailure(Read read, const std::string& path,
                                                                     Presence presence) {
    // The order matters: an optional file that is missing ends the test quietly before
    // `IsMissingEntry` can log it. A missing archive entry gives a success without text even when
    // it is required, while a required plain file goes on to become a failure.
    if ((presence == Presence::Optional && IsMissing(read)) || IsMissingEntry(read, path))
        return std::nullopt;
    const auto bytes = locations::Required(std::move(read), path);
    if (!bytes)
        return Fail(bytes);
    // A download is bounded where it is made; this keeps the text that a server sent from the parser.
    if (const auto checked = locations::CheckSize(path, bytes->size(), locations::MostRecordBytes); !checked)
        return Fail(checked);
    return CompactText(*bytes, path);
}

void FileUtilExtensions::LogFailure(const std::string& path, const std::string& failure) {
    Log::Error("路径不正确:{},异常:{}", path, failure);
}

std::optional<Bytes> FileUtilExtensions::ReadFileWithByte(const std::string& path) {
    return FileUtil::ReadFileWithByte(path);
}

Result<std::string> FileUtilExtensions::ReadFileNoCompress(const std::string& path) {
    const auto bytes = ReadBytes(path, locations::MostRecordBytes);
    if (!bytes)
        return Fail(bytes);
    // The view points into `bytes`, so it is copied into a string before `bytes` goes out of
    // scope.
    return LoggedIfArchived(std::string(strings::WithoutByteOrderMark(AsText(*bytes))), path);
}

bool MayLogTextOf(std::string_view path) {
    // Only the last name of the entry counts, in upper or lower case, so the text is held back in
    // whatever folder the entry lies.
    return !strings::EqualsIgnoreCase(paths::FileName(locations::EntryOf(path)), BundleEncryption::FileName);
}

} // namespace soma
