/*
 * Serves the resources that come with the application, from the bundles in the shared folder and
 * from generated primitive meshes. The bundles are opened at the first request that needs them and
 * stay open. What is loaded from them also goes into a shared set, which keeps it alive until
 * ReleaseUnused empties that set.
 */
#include "engine/assets/Builtin.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/Bundle.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "engine/render/Primitives.h"

namespace soma {
namespace {

std::vector<std::shared_ptr<Bundle>> OpenBundles() {
    const auto files = Files::List(Folders::Share() + "/builtin");
    if (!files) {
        Log::Error("No built-in resources: {}", files.error());
        return {};
    }
    std::vector<std::shared_ptr<Bundle>> bundles;
    for (const FolderEntry& file : *files) {
        if (!file.name.ends_with(".bundle"))
            continue;
        const auto bytes = Files::Read(file.path);
        // A failed read is turned into a failed Result, so both kinds of failure are logged below,
        // and the other bundles still open.
        if (const auto bundle = bytes ? Bundle::Open(*bytes, file.name) : Fail(bytes))
            bundles.push_back(*bundle);
        else
            Log::Error("{}: {}", file.path, bundle.error());
    }
    return bundles;
}

const std::vector<std::shared_ptr<Bundle>>& Bundles() {
    // Opened once, on the first call. An empty result is remembered as well, so a missing folder
    // is not looked for again.
    static const auto bundles = OpenBundles();
    return bundles;
}

// A bundle refers only weakly to the assets it decodes on demand, so without this set they would
// be decoded anew after each short use. Being a set, it holds an asset once however often it is
// loaded.
std::set<std::shared_ptr<Asset>> kept;

std::shared_ptr<Asset> FindPrimitive(std::string_view path) {
    const std::string key = asset_path::Key(path);
    // "Meshes/Cube" has the key "meshes/cube", so the folder matches and "cube" is looked up among
    // the shapes.
    const auto shape = asset_path::Folder(key) == "meshes/" ? ParseEnum<Shape>(asset_path::Name(key)) : std::nullopt;
    return shape ? PrimitiveMesh(*shape) : nullptr;
}

} // namespace

std::shared_ptr<Asset> Builtin::Load(std::string_view path, AssetType isWanted) {
    // Primitives come before packed assets of the same path. If the caller wants another type, the
    // search goes on in the bundles.
    if (auto mesh = FindPrimitive(path); mesh && isWanted(*mesh))
        return mesh;
    // The first bundle with a wanted asset wins. The pointer is returned from the set because the
    // local one may have been moved from.
    for (const auto& bundle : Bundles())
        if (auto asset = bundle->Load(path, isWanted))
            return *kept.insert(std::move(asset)).first;
    return nullptr;
}

std::vector<std::shared_ptr<Asset>> Builtin::LoadAll(std::string_view folder, AssetType isWanted) {
    std::vector<std::shared_ptr<Asset>> assets;
    for (const auto& bundle : Bundles())
        std::ranges::copy(bundle->LoadAll(folder, isWanted), std::back_inserter(assets));
    // Kept like single loads, so that a later Load finds the same objects.
    kept.insert(assets.begin(), assets.end());
    return assets;
}

std::vector<std::string> Builtin::Paths(std::string_view folder) {
    std::vector<std::string> paths;
    for (const auto& bundle : Bundles())
        std::ranges::copy(bundle->AssetPaths(folder), std::back_inserter(paths));
    return paths;
}

void Builtin::ReleaseUnused() {
    // Assets still held elsewhere live on, and their bundle finds them again through its weak
    // pointers. Meshes, pictures and files stay in any case, as the bundle's entries own them.
    kept.clear();
}

} // namespace soma
