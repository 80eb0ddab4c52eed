#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace soma {

/// Ciphers and digests in the forms that our files use. Keys and IVs are the bytes of their texts; enciphered text is
/// Base64.
class EncryUtil {
public:
    /// DES in CBC mode; key and IV have 8 bytes.
    static Result<std::string> DESEncrypt(std::string_view originalValue, std::string_view key, std::string_view iv);
    static Result<std::string> DESDecrypt(std::string_view encryptedValue, std::string_view key, std::string_view iv);
    static Result<Bytes> DESEncrypt(Bytes originalValue, std::string_view key, std::string_view iv);
    static Result<Bytes> DESDecrypt(Bytes encryptedValue, std::string_view key, std::string_view iv);

    /// AES in ECB mode, in which the IV plays no part; the key has 16, 24 or 32 bytes.
    static Result<std::string> AESEncrypt(std::string_view text, std::string_view key, std::string_view iv);
    static Result<std::string> AESDecrypt(std::string_view text, std::string_view key, std::string_view iv);

    /// The usual 32 lower-case digits.
    static Result<std::string> GetMD5HashFromFile(const std::string& file);
    /// 16 upper-case digits: of each byte of the digest the first, written without a leading zero.
    static std::string GetMD5Hash(ByteView bytedata);
};

} // namespace soma
