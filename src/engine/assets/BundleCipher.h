#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace soma {

/// AES-128 over a whole bundle file. Key and IV are texts of 16 bytes; with any other length both directions fail.
struct BundleCipher {
    enum class Mode { Ctr, Cbc };

    Mode mode = Mode::Ctr;
    std::string key;
    std::string iv;

    /// What a manifest's `encoding` holds: "AES128_CTR_NONE" or "AES128_CBC_PKCS7".
    std::string_view AlgorithmName() const;
    Result<Bytes> Encrypt(Bytes plain) const;
    Result<Bytes> Decrypt(Bytes stored) const;
};

} // namespace soma
