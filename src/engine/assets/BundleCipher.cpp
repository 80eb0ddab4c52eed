/*
 * Runs AES-128 over a buffer in the chosen mode. Both directions share Apply, which checks the
 * settings and then calls the cipher function it was given.
 */
#include "engine/assets/BundleCipher.h"

#include "engine/io/Cipher.h"

namespace soma {
namespace {

Result<Bytes> Apply(decltype(cipher::Encrypt)& direction, const BundleCipher& settings, Bytes data) {
    constexpr std::size_t BlockSize = 16;
    // Characters are counted, so a key spelled as 32 hexadecimal digits fails before a cipher
    // runs.
    if (settings.key.size() != BlockSize || settings.iv.size() != BlockSize)
        return Fail("a bundle key and its IV have {} bytes each", BlockSize);
    const bool isCounter = settings.mode == BundleCipher::Mode::Ctr;
    return direction(isCounter ? cipher::Algorithm::AesCtr : cipher::Algorithm::AesCbc, std::move(data),
                     AsBytes(settings.key), AsBytes(settings.iv));
}

} // namespace

// BundleManager compares this text with a manifest's encoding, so changing it shuts out bundles
// already written.
std::string_view BundleCipher::AlgorithmName() const {
    return mode == Mode::Ctr ? "AES128_CTR_NONE" : "AES128_CBC_PKCS7";
}

Result<Bytes> BundleCipher::Encrypt(Bytes plain) const {
    return Apply(cipher::Encrypt, *this, std::move(plain));
}

Result<Bytes> BundleCipher::Decrypt(Bytes stored) const {
    return Apply(cipher::Decrypt, *this, std::move(stored));
}

} // namespace soma
