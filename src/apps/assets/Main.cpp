// Packs assets/ into the folder that the build ships. The build runs it; see docs/bundles.md.

#include "apps/Program.h"
#include "apps/assets/Downloads.h"
#include "apps/assets/Logo.h"
#include "apps/assets/Sounds.h"
#include "engine/assets/markup/CompiledAssets.h"
#include "engine/io/Files.h"
#include "resources/catalog/BundleEncryption.h"

namespace soma {
namespace {

// Finishes the writer as it stands, so whatever belongs in the built-in bundle must have been
// added before.
Result<> WriteBuiltin(const BundleWriter& builtin, const std::string& folder) {
    const auto bytes = builtin.Finish();
    if (!bytes)
        return Fail(bytes);
    return Files::Write(folder + "/assets.bundle", *bytes, Files::Parents::Create);
}

/// In counter mode the set is like a model folder's, and so has an "encode" file.
Result<> WriteBaseSet(const CompiledAssets& assets, const std::string& folder, BundleCipher::Mode mode) {
    const BundleEncryption& encryption = BundleEncryption::Default();
    const auto manifest = WriteBundleSet(folder, assets.bundles, encryption.Cipher(mode));
    if (!manifest)
        return Fail(manifest);
    if (mode != BundleCipher::Mode::Ctr)
        return {};
    // The manifest is known only once the set is written, so sealing it comes last.
    const auto sealed = encryption.Seal(*manifest);
    return sealed ? Files::Write(paths::Join(folder, BundleEncryption::FileName), *sealed) : Fail(sealed);
}

// The names from MakeDownloads hold subfolders, which is why parents are created. The first file
// that can't be written ends the loop, and those before it stay on disk.
Result<> WriteDownloads(const CompiledAssets& assets, const std::string& source, const std::string& folder) {
    const auto files = MakeDownloads(source + "/downloads", assets.builtin);
    if (!files)
        return Fail(files);
    for (const auto& [name, bytes] : *files) {
        if (const auto written = Files::Write(paths::Join(folder, name), bytes, Files::Parents::Create); !written)
            return written;
    }
    return {};
}

Result<> WriteStreaming(const CompiledAssets& assets, const std::string& source, const std::string& folder,
                        BundleCipher::Mode mode) {
    const std::string bundles = folder + "/bundles";
    // Only "bundles" is cleared, so that a bundle dropped from the sources doesn't linger there.
    // It must happen before the base set is written into it.
    if (const auto cleared = Files::RemoveAll(bundles); !cleared)
        return cleared;
    if (const auto written = WriteBaseSet(assets, bundles, mode); !written)
        return written;
    if (const auto written = WriteDownloads(assets, source, folder); !written)
        return written;
    const std::string copied = source + "/streaming";
    // A source tree without a "streaming" folder is no failure: there is just nothing to copy.
    return Files::IsFolder(copied) ? Files::Copy(copied, folder) : Result<>();
}

Result<> Build(const std::string& source, const std::string& share) {
    auto assets = CompiledAssets::From(source);
    // A failed compile is carried into the logo's result, so the one check below also guards the
    // use of assets.
    const auto logo = assets ? MakeLogo().EncodePng() : Fail(assets);
    if (!logo)
        return Fail(logo);
    // The logo and sounds must go in before WriteBuiltin. The same writer is used again
    // afterwards, when MakeDownloads reads its settings from it.
    assets->builtin.AddPicture("logo.png", *logo);
    AddSounds(assets->builtin);
    Result<> built = WriteBuiltin(assets->builtin, share + "/builtin");
    // The two folders get their content from the same assets and differ in the cipher mode, and so
    // in whether the set has a sealed manifest. The second is written only if the first succeeded.
    if (built)
        built = WriteStreaming(*assets, source, share + "/streaming/anatomy", BundleCipher::Mode::Ctr);
    if (built)
        built = WriteStreaming(*assets, source, share + "/streaming/general", BundleCipher::Mode::Cbc);
    return built;
}

} // namespace
} // namespace soma

int main(int argc, char** argv) {
    std::string source, share;
    CLI::App app("Packs the assets folder into the built-in assets and the streaming folders that the build ships.",
                 "soma-assets");
    app.add_option("ASSETS", source, "The assets folder of the source tree")->required();
    app.add_option("SHARE", share, "The folder that the programs read their data from")->required();
    // The lambda holds references because source and share are still empty here; they are filled
    // by the parsing that ParseAndRun does before it calls the work.
    return soma::ParseAndRun(app, argc, argv, [&] { return soma::Build(source, share); });
}
