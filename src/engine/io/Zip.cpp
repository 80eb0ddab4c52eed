/*
 * Reads zip archives through libzip, from a path or from memory. Both ways of opening end in
 * Index, which lists the entries once with their names decoded; Find and Read then work from that
 * list. Reading goes piece by piece and checks the bytes against the size that the archive claims,
 * and mFlaw keeps what was wrong until the next read.
 */
#include "engine/io/Zip.h"

#include <algorithm>

#include <iconv.h>
#include <sys/stat.h>
#include <zip.h>

#include "engine/core/Strings.h"

namespace soma {
namespace {

constexpr std::size_t PieceSize = 256 * 1024;

/// What Chinese Windows writes. GB18030 contains GBK.
std::optional<std::string> FromGbk(std::string name) {
    const iconv_t converter = iconv_open("UTF-8", "GB18030");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    // Twice the length is enough: a GBK character of two bytes takes at most three in UTF-8, and
    // one of four bytes takes at most four.
    std::string converted(name.size() * 2, '\0');
    char *in = name.data(), *out = converted.data();
    std::size_t inLeft = name.size(), outLeft = converted.size();
    iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    converted.resize(converted.size() - outLeft);
    // Input is left over when the conversion met bytes that are not GB18030, or a character cut
    // off at the end.
    return inLeft == 0 ? std::optional(converted) : std::nullopt;
}

std::string DecodeName(std::string name) {
    // The second byte of a GBK character can be that of "\", so decoding comes first.
    if (!strings::IsValidUtf8(name))
        name = FromGbk(name).value_or(strings::Encode(strings::Decode(name)));
    return strings::Replace(name, "\\", "/");
}

// Drops leading and doubled slashes but keeps one at the end: "\a//b\" becomes "a/b/". A folder is
// therefore not found without its closing slash.
std::string LookupKey(std::string_view name) {
    std::string key;
    for (const char c : strings::Replace(name, "\\", "/"))
        if (c != '/' || (!key.empty() && key.back() != '/'))
            key += c;
    return key;
}

// Archives made on Unix keep the file mode in the upper 16 bits of the attributes. If they cannot
// be read, the zeros set here mean no link.
bool IsLink(zip* archive, std::uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

std::string Explain(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

} // namespace

// The archive is discarded rather than closed, so nothing is written back.
ZipReader::ZipReader(zip* archive) : mArchive(archive, zip_discard) {}

Result<ZipReader> ZipReader::Open(const std::string& path) {
    int code = 0;
    zip* archive = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!archive)
        return Fail("cannot open {}: {}", path, Explain(code));
    return Index(archive, path);
}

Result<ZipReader> ZipReader::FromMemory(ByteView bytes, const std::string& password) {
    // The 0 leaves the bytes with the caller, which is why they must outlive the reader.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) {
        // Opening takes the source over only when it succeeds, so here it still has to be freed. A
        // null source is allowed.
        zip_source_free(source);
        return Fail("the data is no zip archive");
    }
    if (!password.empty())
        zip_set_default_password(archive, password.c_str());
    return Index(archive, "the archive");
}

Result<ZipReader> ZipReader::Index(zip* archive, std::string_view label) {
    // Owns the archive from the start, so a return with an error releases it too.
    ZipReader reader(archive);
    for (zip_int64_t i = 0, count = zip_get_num_entries(archive, 0); i < count; ++i) {
        zip_stat_t status;
        // Asks for the name's bytes as stored, since libzip would otherwise convert them by its
        // own guess before DecodeName sees them.
        if (zip_stat_index(archive, i, ZIP_FL_ENC_RAW, &status) != 0)
            return Fail("cannot open {}: {}", label, zip_strerror(archive));
        const std::string name = DecodeName(status.name);
        const bool isEncrypted = (status.valid & ZIP_STAT_ENCRYPTION_METHOD) && status.encryption_method != ZIP_EM_NONE;
        // A packed size that is not known is taken to be the unpacked one, which makes a ratio of
        // 1.
        reader.mEntries.push_back({name, status.size, name.ends_with('/'), IsLink(archive, i), status.index,
                                   (status.valid & ZIP_STAT_COMP_SIZE) ? status.comp_size : status.size, isEncrypted});
    }
    return reader;
}

const ZipEntry* ZipReader::Find(std::string_view name) const {
    const auto found = std::ranges::find(mEntries, LookupKey(name), [](auto& entry) { return LookupKey(entry.name); });
    return found == mEntries.end() ? nullptr : &*found;
}

Result<Bytes> ZipReader::Read(const ZipEntry& entry) {
    constexpr std::uint64_t MostTakenOnTrust = 256 << 20;
    Bytes bytes;
    // The size is a mere claim of the archive, so at most 256 MiB is set aside ahead; a larger
    // entry grows as its bytes arrive.
    bytes.reserve(std::min(entry.size, MostTakenOnTrust));
    const auto read = Read(entry, [&](ByteView piece) {
        bytes.insert(bytes.end(), piece.begin(), piece.end());
        return Result<>();
    });
    if (!read)
        return Fail(read);
    return bytes;
}

Result<> ZipReader::Read(const ZipEntry& entry, const std::function<Result<>(ByteView)>& take) {
    // Assumed until shown otherwise, so the error returns below need not set it. A failure of
    // `take` clears it, which tells a caller that the archive was not at fault.
    mFlaw = ZipFlaw::Damaged;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(mArchive.get(), entry.index, 0),
                                                                  zip_fclose);
    if (!file)
        return Fail("cannot unpack {}: {}", entry.name, zip_strerror(mArchive.get()));
    Bytes piece(PieceSize);
    // The checksum is compared by the read that finds the end.
    for (std::uint64_t total = 0;;) {
        const zip_int64_t count = zip_fread(file.get(), piece.data(), piece.size());
        if (count < 0) {
            if (zip_error_code_zip(zip_file_get_error(file.get())) == ZIP_ER_CRC)
                mFlaw = ZipFlaw::Checksum;
            return Fail("cannot unpack {}: {}", entry.name, zip_file_strerror(file.get()));
        }
        total += count;
        // Too many bytes are caught before they are handed on, too few when the end comes. An
        // entry of 300000 bytes may arrive as 262144, then 37856, then 0, which ends it.
        if (total > entry.size || (count == 0 && total < entry.size))
            return Fail("cannot unpack {}: its size is wrong", entry.name);
        if (count == 0) {
            mFlaw = ZipFlaw::None;
            return {};
        }
        if (auto taken = take(ByteView(piece).first(count)); !taken) {
            mFlaw = ZipFlaw::None;
            return taken;
        }
    }
}

} // namespace soma
