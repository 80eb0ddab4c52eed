/*
 * Writes bundles and their manifest into a folder. WriteBundleSet starts from an empty manifest
 * and ExtendBundleSet from the one in the folder; WriteInto then has WriteBundle store each bundle
 * and adds the entry it returns. The manifest is written last, so a failure on the way leaves the
 * previous manifest file in place.
 */
#include "engine/assets/BundleSet.h"

#include <algorithm>
#include <ranges>

#include "engine/assets/BundleManifest.h"
#include "engine/core/Strings.h"
#include "engine/io/Cipher.h"
#include "engine/io/Files.h"

namespace soma {
namespace {

// "ui/common" with the variant "HD" becomes "ui.common.hd.bundle". Different names can meet in one
// file, as "ui/common" and "ui.common" do, so callers must compare the results.
std::string FileNameOf(const NamedBundle& bundle) {
    const std::string variant = bundle.variant.empty() ? "" : "." + bundle.variant;
    return strings::Lower(strings::Replace(bundle.name, "/", ".") + variant + ".bundle");
}

Result<BundleInfo> WriteBundle(const std::string& folder, const NamedBundle& bundle,
                               const std::optional<BundleCipher>& bundleCipher) {
    BundleInfo info{.name = strings::Lower(bundle.name),
                    .variant = bundle.variant,
                    .filename = FileNameOf(bundle),
                    .published = true,
                    .dependencies = bundle.dependencies,
                    .assets = bundle.content.AssetPaths()};
    Result<Bytes> bytes = bundle.content.Finish();
    if (!bytes)
        return Fail(bytes);
    // Taken before enciphering, because the loader checks it after deciphering.
    info.crc = cipher::Crc32(*bytes);
    if (bundleCipher) {
        info.encoding = bundleCipher->AlgorithmName();
        bytes = bundleCipher->Encrypt(std::move(*bytes));
        if (!bytes)
            return Fail(bytes);
    }
    // The hash and the size describe the bytes as stored, so they come after enciphering;
    // BundleManager compares the size with the file itself.
    info.hash = cipher::ToHex(cipher::Md5(*bytes));
    info.fileSize = std::ssize(*bytes);
    if (const auto written = Files::Write(paths::Join(folder, info.filename), *bytes); !written)
        return Fail(written);
    return info;
}

Result<std::string> WriteInto(BundleManifest manifest, const std::string& folder, std::span<const NamedBundle> bundles,
                              const std::optional<BundleCipher>& cipher) {
    if (const auto made = Files::CreateFolder(folder); !made)
        return Fail(made);
    const std::size_t kept = manifest.bundleInfos.size();
    for (const NamedBundle& bundle : bundles) {
        // Looks only at entries added by this call: with 5 kept, the third new bundle is compared
        // with entries 5 and 6. It comes before the write, so that the second bundle cannot
        // overwrite the first.
        if (std::ranges::count(manifest.bundleInfos | std::views::drop(kept), FileNameOf(bundle),
                               &BundleInfo::filename) > 0)
            return Fail("two bundles would be written to {}", FileNameOf(bundle));
        auto info = WriteBundle(folder, bundle, cipher);
        if (!info)
            return Fail(info);
        manifest.bundleInfos.push_back(std::move(*info));
    }
    const std::string text = ToJson(manifest);
    if (const auto written = Files::Write(paths::Join(folder, BundleManifest::FileName), text); !written)
        return Fail(written);
    return text;
}

} // namespace

Result<std::string> WriteBundleSet(const std::string& folder, std::span<const NamedBundle> bundles,
                                   const std::optional<BundleCipher>& cipher) {
    return WriteInto({.version = "1.0.0"}, folder, bundles, cipher);
}

Result<std::string> ExtendBundleSet(const std::string& folder, std::span<const NamedBundle> bundles,
                                    const std::optional<BundleCipher>& cipher) {
    auto manifest = BundleManifest::Load(paths::Join(folder, BundleManifest::FileName));
    if (!manifest)
        return Fail(manifest);
    // Matches by name whatever the variant, and also by file name, so no kept entry points to a
    // file that is about to be overwritten. Only entries go; nothing is deleted from the folder.
    std::erase_if(manifest->bundleInfos, [&](const BundleInfo& info) {
        return std::ranges::any_of(bundles, [&](const NamedBundle& bundle) {
            return info.name == strings::Lower(bundle.name) || info.filename == FileNameOf(bundle);
        });
    });
    return WriteInto(std::move(*manifest), folder, bundles, cipher);
}

} // namespace soma
