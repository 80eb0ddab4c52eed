/*
 * Seals a folder's bundle key and IV into the text of "encode" and opens it again. Both directions
 * derive the outer key and IV from the compacted manifest text, so they must compact and sample it
 * in the same way or nothing sealed can be opened.
 */
#include "resources/catalog/BundleEncryption.h"

#include "engine/io/Cipher.h"
#include "resources/ciphers/EncryUtil.h"
#include "resources/files/FileUtil.h"

namespace soma {
namespace {

constexpr std::size_t KeyLength = 16;

/// Digests the bytes at every second sixteenth of the text, from the `first` on.
std::string Derive(std::string_view text, std::size_t first) {
    Bytes selected;
    for (std::size_t sixteenth = first; sixteenth < 16; sixteenth += 2) {
        // Of 160 bytes, `first` 1 picks offsets 10, 30 and so on up to 150, and `first` 0 picks 0,
        // 20 and so on up to 140. As the sixteenth stays below 16, the offset stays inside the
        // text; a very short text has bytes picked repeatedly.
        const std::uint8_t byte = text.empty() ? 0 : text[text.size() * sixteenth / 16];
        selected.push_back(static_cast<std::uint8_t>(byte * 31 + sixteenth));
    }
    return EncryUtil::GetMD5Hash(selected);
}

std::string RandomKey() {
    // Sixteen random bytes make 24 Base64 characters, of which the first 16 are kept: the length
    // that Open demands.
    return cipher::ToBase64(cipher::RandomBytes(KeyLength)).substr(0, KeyLength);
}

} // namespace

ProjectConfig ProjectConfig::GetProjectConfig(std::string_view text) {
    return {.Key = Derive(text, 1), .IV = Derive(text, 0)};
}

BundleEncryption& BundleEncryption::Default() {
    static BundleEncryption setting{"Nc3vLp9dHf6jKu1Y", "Tq7mWz4kRb2nXs8P"};
    return setting;
}

BundleEncryption BundleEncryption::Random() {
    return {RandomKey(), RandomKey()};
}

Result<std::string> BundleEncryption::Seal(std::string_view manifestText) const {
    const auto config = ProjectConfig::GetProjectConfig(FileUtil::Compress(manifestText));
    return EncryUtil::AESEncrypt(ToJson(*this), config.Key, config.IV);
}

Result<BundleEncryption> BundleEncryption::Open(std::string_view encodeText, std::string_view manifestText) {
    const auto config = ProjectConfig::GetProjectConfig(FileUtil::Compress(manifestText));
    const auto json = EncryUtil::AESDecrypt(encodeText, config.Key, config.IV);
    const auto opened = FromJson<BundleEncryption>(json.value_or(""));
    // The parser's own message would quote the key.
    if (!opened || opened->BundleKey.size() != KeyLength || opened->BundleIV.size() != KeyLength)
        return Fail("\"{}\" is damaged or belongs to another manifest", FileName);
    return opened;
}

void BundleEncryption::Describe(Fields& fields) {
    // These names are the JSON keys inside "encode", so renaming one makes files sealed earlier
    // unreadable.
    fields.Add("BundleKey", BundleKey);
    fields.Add("BundleIV", BundleIV);
}

} // namespace soma
