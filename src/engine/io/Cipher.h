#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

// Ciphers, digests and encodings; all may be used from any thread.
namespace soma::cipher {

/// AES takes a key of 16, 24 or 32 bytes and an IV of 16 (ECB ignores it); DES takes 8 and 8. All but the counter mode
/// pad by PKCS7. The counter is the IV as one big-endian number.
enum class Algorithm { AesCtr, AesCbc, AesEcb, DesCbc };

/// In place: move the data in and no copy is made. A wrong key shows at best as bad padding, so check the content.
Result<Bytes> Encrypt(Algorithm algorithm, Bytes data, ByteView key, ByteView iv = {});
Result<Bytes> Decrypt(Algorithm algorithm, Bytes data, ByteView key, ByteView iv = {});

std::array<std::uint8_t, 16> Md5(ByteView data);
/// As in zip and PNG. `previous` continues an earlier result.
std::uint32_t Crc32(ByteView data, std::uint32_t previous = 0);
/// Good enough for keys.
Bytes RandomBytes(std::size_t count);

std::string ToBase64(ByteView data);
/// White space is skipped.
Result<Bytes> FromBase64(std::string_view text);
/// Two lower-case digits for each byte.
std::string ToHex(ByteView data);
Result<Bytes> FromHex(std::string_view text);

} // namespace soma::cipher
