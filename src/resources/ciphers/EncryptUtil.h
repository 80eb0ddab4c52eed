#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace soma {

/// The two layers of a protected text file, which `CreatDataToFile(*Encrypt(text, key), key, path)` writes.
class EncryptUtil {
public:
    /// Exclusive or with the repeated password, which must not be empty. `EncryptByte` works in place.
    [[nodiscard]] static Result<> EncryptByte(std::span<std::uint8_t> data, std::string_view password);
    static Result<Bytes> DecryptByte(ByteView data, std::string_view password);

    /// DES in CBC mode as upper-case hexadecimal text; the 8 characters of `key` are also the IV.
    static Result<std::string> Encrypt(std::string_view text, std::string_view key);
    static Result<std::string> Decrypt(std::string_view hex, std::string_view key);

    /// Writes the text as ASCII through `EncryptByte`. An empty path does nothing.
    [[nodiscard]] static Result<> CreatDataToFile(std::string_view text, std::string_view key, const std::string& path);
};

} // namespace soma
