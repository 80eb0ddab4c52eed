#pragma once

#include <string>
#include <string_view>

#include "engine/assets/BundleCipher.h"
#include "engine/core/Fields.h"

namespace soma {

/// The key that opens a folder's "encode" file; see docs/model-folder.md.
struct ProjectConfig {
    std::string Key;
    std::string IV;

    /// From the compacted text of the folder's manifest, however short.
    static ProjectConfig GetProjectConfig(std::string_view text);
};

/// The key and IV of a folder's bundles, 16 ASCII characters each: what "encode" holds. Never log one.
struct BundleEncryption {
    static constexpr const char* FileName = "encode";

    std::string BundleKey;
    std::string BundleIV;

    /// A setting: the pair with which the build enciphers its own bundles, and with which the loaders start.
    static BundleEncryption& Default();
    static BundleEncryption Random();

    /// The text of "encode" for the folder that has this manifest, and back. The manifest need not be compacted.
    Result<std::string> Seal(std::string_view manifestText) const;
    static Result<BundleEncryption> Open(std::string_view encodeText, std::string_view manifestText);

    BundleCipher Cipher(BundleCipher::Mode mode = BundleCipher::Mode::Ctr) const { return {mode, BundleKey, BundleIV}; }

    void Describe(Fields& fields);
};

} // namespace soma
