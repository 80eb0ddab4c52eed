#pragma once

#include "engine/core/Fields.h"

namespace soma {

/// The built-in setting "key", which opens version files.
struct VersionKey : Asset {
    /// Eight ASCII characters.
    std::string Password;

    void Describe(Fields& fields) override { fields.Add("Password", Password); }
};

/// The version record that a review build ships and its update server offers.
struct AppVirsion {
    static constexpr const char* FileName = "vision";

    std::string Virsion;
    /// Where the server's version file and the update package lie.
    std::string ServerPath;
    std::string UpdateFile;
    /// The root of the account libraries.
    std::string AssetPath;

    static Result<AppVirsion> Open(ByteView file, std::string_view key);
    Result<Bytes> Seal(std::string_view key) const;
    void Describe(Fields& fields);
};

} // namespace soma
