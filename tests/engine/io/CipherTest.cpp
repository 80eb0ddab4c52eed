/*
 * Compares the ciphers with the openssl command and the checksum and encodings with fixed values.
 * Fresh random data goes through both programs, so agreement covers padding and chaining as well
 * as a round trip. Encrypt, Decrypt and the decoders give a result that may be empty, and the
 * refusals are tested through that.
 */
#include "engine/io/Cipher.h"

#include <gtest/gtest.h>

#include "support/Process.h"

namespace soma::test {
namespace {

using cipher::Algorithm;

TEST(Cipher, AgreesWithTheOpensslCommand) {
    const struct {
        Algorithm algorithm;
        std::string name, key, iv;
    } cases[] = {
        // This counter carries beyond its low 64 bits.
        {Algorithm::AesCtr, "-aes-128-ctr", "0123456789abcdef", "12345678" + std::string(8, '\xFF')},
        {Algorithm::AesCbc, "-aes-128-cbc", "0123456789abcdef", "fedcba9876543210"},
        {Algorithm::AesEcb, "-aes-256-ecb", "0123456789abcdef0123456789ABCDEF", ""},
        {Algorithm::DesCbc, "-des-cbc", "8bytekey", "8byte-iv"},
    };
    // The sizes are an empty input, one whole AES block, a length that is no multiple of 8 or 16,
    // and 12 MiB with such a tail.
    for (const auto& [algorithm, name, key, iv] : cases) {
        // Large data is worked on in pieces, side by side where the mode allows.
        for (const std::size_t size : {0, 16, 45, (12 << 20) + 45}) {
            const Bytes plain = cipher::RandomBytes(size);
            // Single DES lives in OpenSSL's legacy provider. Naming a provider stops the default
            // one from loading by itself, so both are named, or AES would be missing.
            const ProcessResult openssl =
                Process({"openssl", "enc", name, "-provider", "legacy", "-provider", "default", "-K",
                         cipher::ToHex(AsBytes(key)), "-iv", cipher::ToHex(AsBytes(iv))},
                        AsText(plain))
                    .Wait();
            ASSERT_EQ(openssl.exitCode, 0) << openssl.err;
            const Bytes expected(openssl.out.begin(), openssl.out.end());
            EXPECT_TRUE(cipher::Encrypt(algorithm, plain, AsBytes(key), AsBytes(iv)) == expected) << name << size;
            EXPECT_TRUE(cipher::Decrypt(algorithm, expected, AsBytes(key), AsBytes(iv)) == plain) << name << size;
        }
    }
}

TEST(Cipher, RefusesWhatDoesNotFit) {
    const ByteView key = AsBytes("0123456789abcdef");
    // Padding takes the 20 bytes to 32, two whole blocks. Input and key are fixed on purpose: a
    // wrong key yields valid padding about once in 256 tries, so random data would fail the next
    // check now and then.
    const Bytes good = cipher::Encrypt(Algorithm::AesCbc, Bytes(20), key, key).value();
    EXPECT_FALSE(cipher::Decrypt(Algorithm::AesCbc, good, AsBytes("0123456789abcdeF"), key));
    EXPECT_FALSE(cipher::Decrypt(Algorithm::AesCbc, good, key.first(15), key));
    EXPECT_FALSE(cipher::Decrypt(Algorithm::AesCtr, good, key, key.first(8)));
    // The 8-byte start value fits DES here; the 16-byte key is what does not.
    EXPECT_FALSE(cipher::Decrypt(Algorithm::DesCbc, good, key, key.first(8)));
    for (const std::size_t size : {0, 31})
        EXPECT_FALSE(cipher::Decrypt(Algorithm::AesCbc, Bytes(good.begin(), good.begin() + size), key, key));
}

TEST(Cipher, ChecksumsAndEncodings) {
    // The second argument is the checksum so far, so the two calls together cover "123456789",
    // whose CRC-32 is the standard check value.
    EXPECT_EQ(cipher::Crc32(AsBytes("6789"), cipher::Crc32(AsBytes("12345"))), 0xCBF43926);
    // Large data is checked in pieces side by side.
    const Bytes large = cipher::RandomBytes((9 << 20) + 7);
    std::uint32_t small = cipher::Crc32(AsBytes("12345"));
    // Nine steps of 1 MiB and a last one of 7 bytes, each going on from the checksum before it.
    for (std::size_t at = 0; at < large.size(); at += 1 << 20)
        small = cipher::Crc32(ByteView(large).subspan(at, std::min<std::size_t>(1 << 20, large.size() - at)), small);
    EXPECT_EQ(cipher::Crc32(large, cipher::Crc32(AsBytes("12345"))), small);
    for (const auto& [text, encoded] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(cipher::ToBase64(AsBytes(text)), encoded);
        EXPECT_EQ(AsText(cipher::FromBase64(std::string(encoded) + "\r\n").value()), text);
    }
    // In turn: padding too short, a single letter (6 bits, less than a byte), a letter after
    // padding, data after the end, and signs outside the standard alphabet.
    for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zg==Zg==", "Zm9!", "Zm9v----"})
        EXPECT_FALSE(cipher::FromBase64(bad)) << bad;
    for (const char* bad : {"abc", "0g", "-1"})
        EXPECT_FALSE(cipher::FromHex(bad)) << bad;
}

} // namespace
} // namespace soma::test
