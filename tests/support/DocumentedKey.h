#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/TempFolder.h"

namespace soma::test {

/// "ab" as "6162", for the key options of the openssl program.
inline std::string HexOf(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes)
        hex += fmt::format("{:02x}", static_cast<std::uint8_t>(byte));
    return hex;
}

/// Runs a command of the shell in the folder; gives its exit code.
inline int RunIn(const TempFolder& folder, const std::string& command) {
    return std::system(fmt::format("cd '{}' && {}", folder.Path(), command).c_str());
}

/// The sixteen characters that encipher a model folder's "encode", from its compacted manifest, by the steps of
/// docs/model-folder.md, with the openssl program for the digest. Throws if that fails.
inline std::string DocumentedFolderKey(std::string_view compacted, const TempFolder& scratch) {
    // The bytes at the odd sixteenths.
    std::string selected;
    for (std::size_t k = 1; k < 16; k += 2)
        selected += compacted.empty()
                        ? '\0'
                        : static_cast<char>(static_cast<std::uint8_t>(compacted[compacted.size() * k / 16]) * 31 + k);
    scratch.Write("selected", selected);
    if (RunIn(scratch, "openssl dgst -md5 -binary selected > digest") != 0)
        throw std::runtime_error("openssl has made no digest");
    // The first hexadecimal digit of each byte of the digest.
    std::string key;
    for (const char byte : scratch.Read("digest"))
        key += fmt::format("{:X}", static_cast<std::uint8_t>(byte)).front();
    return key;
}

} // namespace soma::test
