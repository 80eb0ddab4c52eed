// A model folder's "manifest.dat" and "encode", as the catalog takes the folder in, then a look-up of each asset that
// the manifest lists, and the load of its first bundle, whose file is the input's third. An input is the three files,
// joined as `Join` does.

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

Routine Await(Task<Result<BundleHandle>> load) {
    std::ignore = co_await load;
}

/// As a scene would, across frames: a worker reads, deciphers and checks the file.
void Load(BundleManager& bundles, const std::string& name) {
    constexpr int MostFrames = 1000;
    const Object owner;
    const RoutineHandle loading = Routines::Start(owner, Await(bundles.Load(name)));
    for (int frame = 0; loading.IsRunning() && frame < MostFrames; ++frame)
        Engine().Frame();
}

/// Empty, and with "/" at its end.
std::string EmptyFolder() {
    static const std::string folder = [] {
        RegisterResourcesClasses();
        SimpleContext::Regist<IFileOperation>(std::make_shared<SystemFileOperation>(""));
        return paths::Join(Scratch(), "model");
    }();
    std::ignore = Files::RemoveAll(folder);
    Files::CreateFolder(folder).value();
    return folder + "/";
}

} // namespace

std::vector<Bytes> Seeds() {
    const std::string folder = EmptyFolder();
    NamedBundle bundle{.name = "bundles/model_0123456789012345"};
    bundle.content.AddData("Assets/Bundles/Model_0123456789012345/Look.asset", Material());
    const BundleEncryption key = BundleEncryption::Random();
    const std::string manifest = WriteBundleSet(folder, {&bundle, 1}, key.Cipher()).value();
    const std::string file = folder + FromJson<BundleManifest>(manifest).value().bundleInfos.at(0).filename;
    const std::string bundleFile = Files::ReadText(file).value();
    return {Join({manifest, key.Seal(manifest).value(), bundleFile}), Join({manifest, ""}), Join({"{}", "{}"})};
}

void Run(ByteView input) {
    const std::string folder = EmptyFolder();
    const auto files = Split(input, 3);
    Put(folder + BundleManifest::FileName, files[0]);
    Put(folder + BundleEncryption::FileName, files[1]);

    BundleCatalog catalog;
    const auto resources = catalog.GetResource(folder, BundleManifest::FileName);
    if (!resources)
        return;
    const std::vector<BundleInfo>& bundles = catalog.Manifest().bundleInfos;
    for (const BundleInfo& info : bundles)
        for (const std::string& path : info.assets)
            std::ignore = resources->LoadAsset(path);
    if (bundles.empty())
        return;
    if (const auto file = paths::Inside(folder, bundles.front().filename))
        Put(*file, files[2]);
    Load(resources->Manager(), bundles.front().name);
}

} // namespace soma::fuzz
