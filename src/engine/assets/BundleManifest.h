#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Routine.h"

namespace soma {

/// One bundle in a manifest.
struct BundleInfo {
    std::string name;
    std::string variant;
    /// MD5 of the stored file, in hexadecimal.
    std::string hash;
    /// CRC-32 of the deciphered bundle.
    std::uint32_t crc = 0;
    std::int64_t fileSize = 0;
    /// Relative to the manifest's folder.
    std::string filename;
    /// A cipher's `AlgorithmName`; empty for a plain bundle.
    std::string encoding;
    bool published = false;
    std::vector<std::string> dependencies;
    std::vector<std::string> assets;

    void Describe(Fields& fields);
};

/// The catalog of the bundles in one folder.
struct BundleManifest {
    static constexpr const char* FileName = "manifest.dat";

    std::vector<BundleInfo> bundleInfos;
    std::string defaultVariant;
    std::string version;

    /// From a file, a "file://" address or a file in a zip ("model.zip!/manifest.dat").
    static Result<BundleManifest> Load(const std::string& location);
    /// Also from an http or https address.
    static Task<Result<BundleManifest>> LoadAsync(std::string location);

    void Describe(Fields& fields);
};

} // namespace soma
