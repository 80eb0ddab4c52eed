// A model folder's "manifest.dat" and "encode", as the catalog takes the folder in, and then a look-up of each asset
// that the manifest lists. An input is the two files, joined as `Join` does.

#include <fstream>

#include "engine/assets/BundleSet.h"
#include "engine/io/Files.h"
#include "engine/render/Material.h"
#include "framework/services/SimpleContext.h"
#include "fuzz/Engine.h"
#include "fuzz/Fuzz.h"
#include "resources/ResourcesClasses.h"
#include "resources/catalog/BundleCatalog.h"
#include "resources/files/SystemFileOperation.h"

namespace soma::fuzz {
namespace {

void Put(const std::string& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string Folder() {
    static const std::string folder = [] {
        RegisterResourcesClasses();
        SimpleContext::Regist<IFileOperation>(std::make_shared<SystemFileOperation>(""));
        const std::string made = paths::Join(Scratch(), "model");
        Files::CreateFolder(made).value();
        return made + "/";
    }();
    return folder;
}

} // namespace

std::vector<Bytes> Seeds() {
    const std::string folder = Folder();
    NamedBundle bundle{.name = "bundles/model_0123456789012345", .dependencies = {"bundles/ui/common"}};
    bundle.content.AddData("Assets/Bundles/Model_0123456789012345/Look.asset", Material());
    const BundleEncryption key = BundleEncryption::Random();
    const std::string manifest = WriteBundleSet(folder, {&bundle, 1}, key.Cipher()).value();
    return {Join({manifest, key.Seal(manifest).value()}), Join({manifest, ""}), Join({"{}", "{}"})};
}

void Run(ByteView input) {
    const std::string folder = Folder();
    const auto files = Split(input, 2);
    Put(folder + BundleManifest::FileName, files[0]);
    Put(folder + BundleEncryption::FileName, files[1]);

    BundleCatalog catalog;
    const auto resources = catalog.GetResource(folder, BundleManifest::FileName);
    if (!resources)
        return;
    for (const BundleInfo& info : catalog.Manifest().bundleInfos)
        for (const std::string& path : info.assets)
            std::ignore = resources->LoadAsset(path);
}

} // namespace soma::fuzz
