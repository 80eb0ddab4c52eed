#include "resources/ciphers/EncryptUtil.h"

#include "engine/core/Strings.h"
#include "engine/io/Cipher.h"
#include "engine/io/Files.h"
#include "resources/ciphers/EncryUtil.h"

namespace soma {
namespace {

std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const char32_t character : strings::Decode(text))
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    return ascii;
}

/// The low byte of each UTF-16 unit.
Bytes ScrambleKey(std::string_view password) {
    Bytes key;
    for (const char32_t character : strings::Decode(password)) {
        if (character > 0xFFFF)
            key.push_back(static_cast<std::uint8_t>((character - 0x10000) >> 10));
        key.push_back(static_cast<std::uint8_t>(character));
    }
    return key;
}

} // namespace

Result<> EncryptUtil::EncryptByte(std::span<std::uint8_t> data, std::string_view password) {
    const Bytes key = ScrambleKey(password);
    if (key.empty() && !data.empty())
        return Fail("the password is empty");
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] ^= key[i % key.size()];
    return {};
}

Result<Bytes> EncryptUtil::DecryptByte(ByteView data, std::string_view password) {
    Bytes copy(data.begin(), data.end());
    if (const auto scrambled = EncryptByte(copy, password); !scrambled)
        return Fail(scrambled);
    return copy;
}

Result<std::string> EncryptUtil::Encrypt(std::string_view text, std::string_view key) {
    const auto encrypted = EncryUtil::DESEncrypt(Bytes(text.begin(), text.end()), ToAscii(key), ToAscii(key));
    if (!encrypted)
        return Fail(encrypted);
    return strings::Upper(cipher::ToHex(*encrypted));
}

Result<std::string> EncryptUtil::Decrypt(std::string_view hex, std::string_view key) {
    auto data = cipher::FromHex(hex.substr(0, hex.size() / 2 * 2));
    if (data)
        data = EncryUtil::DESDecrypt(*std::move(data), ToAscii(key), ToAscii(key));
    if (!data)
        return Fail(data);
    return std::string(AsText(*data));
}

Result<> EncryptUtil::CreatDataToFile(std::string_view text, std::string_view key, const std::string& path) {
    if (path.empty())
        return {};
    const std::string ascii = ToAscii(text);
    Bytes data(ascii.begin(), ascii.end());
    const auto scrambled = EncryptByte(data, key);
    return scrambled ? Files::Write(path, data) : scrambled;
}

} // namespace soma
