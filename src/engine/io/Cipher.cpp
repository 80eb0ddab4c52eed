/*
 * Enciphers, deciphers, digests and encodes bytes in memory through OpenSSL, libdeflate and zlib.
 * `Encrypt` and `Decrypt` both go through `Run`, which finds the cipher, checks sizes, and adds or
 * removes the padding around `Transform`. Large counter-mode data and large checksums are split
 * among `Workers` and give the same result as one pass.
 */
#include "engine/io/Cipher.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

#include <libdeflate.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

#include "engine/core/Threads.h"

namespace soma::cipher {
namespace {

enum class Direction { Decrypt, Encrypt };

const EVP_CIPHER* Find(Algorithm algorithm, std::size_t keySize) {
    // The key's size picks the cipher: 32 bytes ask for "aes-256-ctr". A size that AES does not
    // have gives a name OpenSSL does not know, hence null, which `Run` reports.
    const auto aes = [keySize](const char* mode) {
        return EVP_get_cipherbyname(fmt::format("aes-{}-{}", keySize * 8, mode).c_str());
    };
    switch (algorithm) {
    case Algorithm::AesCtr:
        return aes("ctr");
    case Algorithm::AesCbc:
        return aes("cbc");
    case Algorithm::AesEcb:
        return aes("ecb");
    case Algorithm::DesCbc:
        // OpenSSL keeps single DES in an optional provider; triple DES with one key three times is the same cipher.
        return keySize == 8 ? EVP_des_ede3_cbc() : nullptr;
    }
    return nullptr;
}

// Stretches an 8-byte DES key to the 24 bytes of triple DES; an AES key already has the full size
// and is copied as it is. The key must not be empty, which `Find` has ruled out by refusing such a
// size.
Bytes Repeated(ByteView key, std::size_t size) {
    Bytes repeated(size);
    for (std::size_t i = 0; i < size; ++i)
        repeated[i] = key[i % key.size()];
    return repeated;
}

/// `data` is a whole number of blocks.
bool TransformPiece(const EVP_CIPHER* type, Direction direction, std::span<std::uint8_t> data, ByteView key,
                    ByteView iv) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const Bytes fullKey = Repeated(key, EVP_CIPHER_get_key_length(type));
    if (!EVP_CipherInit_ex(context.get(), type, nullptr, fullKey.data(), iv.data(), static_cast<int>(direction)))
        return false;
    // `Run` does the padding itself. Left on, OpenSSL would hold back the last block when
    // deciphering.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    while (!data.empty()) {
        // OpenSSL takes the length as an `int`. The limit of 1 << 30 is a multiple of the block
        // sizes, so each round still ends on a whole block.
        int count = static_cast<int>(std::min<std::size_t>(data.size(), 1 << 30));
        if (!EVP_CipherUpdate(context.get(), data.data(), &count, data.data(), count) || count == 0)
            return false;
        data = data.subspan(count);
    }
    return true;
}

/// The counter `blocks` further on: the IV is one big-endian number.
Bytes CounterAfter(ByteView iv, std::uint64_t blocks) {
    Bytes counter(iv.begin(), iv.end());
    unsigned carry = 0;
    // Adds from the last byte to the first, one byte of `blocks` at a time. A last byte of 0xff
    // plus one block gives 0x100: 0 is stored and 1 carried to the byte before. A carry out of the
    // first byte is dropped, so the counter wraps.
    for (std::size_t i = counter.size(); i-- > 0 && (blocks != 0 || carry != 0); blocks >>= 8) {
        const unsigned sum = counter[i] + static_cast<unsigned>(blocks & 0xff) + carry;
        counter[i] = static_cast<std::uint8_t>(sum);
        carry = sum >> 8;
    }
    return counter;
}

/// The counter mode needs no block before a piece, so its pieces are worked on side by side.
bool Transform(const EVP_CIPHER* type, Direction direction, std::span<std::uint8_t> data, ByteView key, ByteView iv) {
    if (EVP_CIPHER_get_mode(type) != EVP_CIPH_CTR_MODE || data.size() <= Workers::PieceSize)
        return TransformPiece(type, direction, data, key, iv);
    std::atomic<bool> failed = false;
    Workers::ForEachPiece(data.size(), [&](std::size_t offset, std::size_t length) {
        // A piece starts with the counter it would have reached in one pass: at offset 1048576
        // that is 65536 blocks on. This holds only while pieces begin at multiples of 16 bytes.
        if (!TransformPiece(type, direction, data.subspan(offset, length), key, CounterAfter(iv, offset / 16)))
            failed = true;
    });
    return !failed;
}

bool RemovePadding(Bytes& data, std::size_t block) {
    const std::uint8_t count = data.empty() ? 0 : data.back();
    // The last byte tells how many to remove, and that many must all hold the same value: an end
    // of 3, 3, 3 loses three bytes. A wrong key can pass by chance, for instance when the last
    // byte comes out as 1.
    if (count == 0 || count > block || std::count(data.end() - count, data.end(), count) != count)
        return false;
    data.resize(data.size() - count);
    return true;
}

Result<Bytes> Run(Algorithm algorithm, Direction direction, Bytes data, ByteView key, ByteView iv) {
    const EVP_CIPHER* type = Find(algorithm, key.size());
    if (!type)
        return Fail("a key of {} bytes does not fit the cipher", key.size());
    if (const std::size_t needed = EVP_CIPHER_get_iv_length(type); needed != 0 && iv.size() != needed)
        return Fail("an IV of {} bytes does not fit the cipher", iv.size());

    const std::size_t block = EVP_CIPHER_get_block_size(type);
    if (block > 1 && direction == Direction::Encrypt) {
        // Data that already fills its blocks gets one more: with blocks of 16, 13 bytes gain three
        // of value 3, and 16 bytes gain sixteen of value 16. So there is always a count for
        // `RemovePadding` to read. The counter mode has a block size of 1 and skips this.
        const std::size_t padding = block - data.size() % block;
        data.insert(data.end(), padding, static_cast<std::uint8_t>(padding));
    }
    if (data.size() % block != 0)
        return Fail("the enciphered data is not a whole number of blocks");
    if (!Transform(type, direction, data, key, iv))
        return Fail("the cipher is not available");
    if (block > 1 && direction == Direction::Decrypt && !RemovePadding(data, block))
        return Fail("the key is wrong or the data is damaged");
    return data;
}

} // namespace

Result<Bytes> Encrypt(Algorithm algorithm, Bytes data, ByteView key, ByteView iv) {
    return Run(algorithm, Direction::Encrypt, std::move(data), key, iv);
}

Result<Bytes> Decrypt(Algorithm algorithm, Bytes data, ByteView key, ByteView iv) {
    return Run(algorithm, Direction::Decrypt, std::move(data), key, iv);
}

std::array<std::uint8_t, 16> Md5(ByteView data) {
    std::array<std::uint8_t, 16> digest;
    if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("MD5 is not available");
    return digest;
}

std::uint32_t Crc32(ByteView data, std::uint32_t previous) {
    // Empty data must return `previous`: its pointer may be null, for which libdeflate gives the
    // starting value instead.
    if (data.size() <= Workers::PieceSize)
        return data.empty() ? previous : libdeflate_crc32(previous, data.data(), data.size());
    struct Piece {
        std::uint32_t crc;
        std::size_t length;
    };
    std::vector<Piece> pieces(Workers::PieceCount(data.size()));
    Workers::ForEachPiece(data.size(), [&](std::size_t offset, std::size_t length) {
        // Each piece starts from 0 and writes only its own slot, so the workers need no lock.
        pieces[offset / Workers::PieceSize] = {libdeflate_crc32(0, data.data() + offset, length), length};
    });
    std::uint32_t crc = previous;
    // Joined in the order of the data; `crc32_combine` needs the length of the piece that follows
    // to shift the earlier result past it.
    for (const Piece& piece : pieces)
        crc = static_cast<std::uint32_t>(crc32_combine(crc, piece.crc, static_cast<z_off_t>(piece.length)));
    return crc;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    if (RAND_bytes_ex(nullptr, bytes.data(), count, 0) != 1)
        throw std::runtime_error("random numbers are not available");
    return bytes;
}

std::string ToBase64(ByteView data) {
    // Four characters for every three bytes begun, and one for the zero that `EVP_EncodeBlock`
    // adds: 5 bytes need 8 + 1. The resize drops that zero again.
    Bytes text((data.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size())));
    return std::string(AsText(text));
}

Result<Bytes> FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return std::string_view(" \t\r\n").contains(c); });
    // Counts from the first "=" to the end; without one, `find` returns `npos`, and the minimum
    // makes this 0.
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    Bytes data(digits.size());
    const int count = EVP_DecodeBlock(data.data(), AsBytes(digits).data(), static_cast<int>(digits.size()));
    // The decoder counts padding as bytes, so "QUI=" gives 3, and the resize below leaves 2. Its
    // -1 for failure matches no size, and a "=" followed by anything else fails the last test.
    if (static_cast<std::size_t>(count) * 4 != digits.size() * 3 || padding > 2 ||
        !digits.ends_with(std::string(padding, '=')))
        return Fail("the text is not Base64");
    data.resize(count - padding);
    return data;
}

std::string ToHex(ByteView data) {
    return fmt::format("{:02x}", fmt::join(data, ""));
}

Result<Bytes> FromHex(std::string_view text) {
    if (text.size() % 2 != 0)
        return Fail("the text is not hexadecimal");
    Bytes data(text.size() / 2);
    for (const char* pair = text.data(); std::uint8_t& byte : data) {
        // Both digits must be used up: "1g" stops after the first and is refused.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
            return Fail("the text is not hexadecimal");
        pair += 2;
    }
    return data;
}

} // namespace soma::cipher
