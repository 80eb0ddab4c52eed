/*
 * Packs an assets folder in two passes. First the files under "Bundles" are grouped by folder, and
 * each group goes through one compiler into its own writer, which also yields the whole paths that
 * its fields name. Only when the groups are all packed are those paths looked up, to give each
 * bundle its dependencies. The "builtin" folder is packed on its own, and a `markup::Error` thrown
 * on the way comes back as a failed Result.
 */
#include "engine/assets/markup/CompiledAssets.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/markup/Compiler.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace soma {
namespace {

namespace fs = std::filesystem;

/// A file's asset is at `prefix` and the file's path from `top`. Gives the whole paths that fields name.
std::set<std::string> Pack(const markup::Library& library, const std::vector<fs::path>& files, const fs::path& top,
                           const std::string& prefix, BundleWriter& bundle) {
    markup::Compiler compiler(library, bundle);
    for (const fs::path& file : files) {
        // With the prefix "Assets/", "Bundles/ui/Menu.xml" below `top` becomes
        // "Assets/Bundles/ui/Menu.xml"; an XML asset then drops the extension.
        const std::string path = prefix + file.lexically_relative(top).generic_string();
        const std::string extension = strings::Lower(file.extension().string());
        if (extension == ".xml") {
            compiler.Compile(file, std::string(asset_path::WithoutExtension(path)));
            continue;
        }
        const auto bytes = Files::Read(file);
        if (!bytes)
            throw markup::Error(bytes.error());
        if (extension == ".png" || extension == ".jpg" || extension == ".jpeg")
            bundle.AddPicture(path, *bytes);
        else
            bundle.AddFile(path, *bytes);
    }
    return compiler.WholePaths();
}

// Compares keys with and without the asset's extension, so a field may name either form. The first
// match in bundle order wins.
const NamedBundle* FindHolder(const std::vector<NamedBundle>& bundles, const std::string& path) {
    const std::string wanted = asset_path::Key(path);
    for (const NamedBundle& bundle : bundles)
        for (const std::string& asset : bundle.content.AssetPaths())
            if (const std::string key = asset_path::Key(asset);
                key == wanted || asset_path::WithoutExtension(key) == wanted)
                return &bundle;
    return nullptr;
}

std::vector<NamedBundle> PackBundles(const markup::Library& library) {
    std::map<std::string, std::vector<fs::path>> folders;
    // The folder in lower case is the bundle's name: "Bundles/UI/Menu.xml" goes to "bundles/ui",
    // while a subfolder makes a bundle of its own.
    for (const fs::path& file : markup::SourceFiles(library.folder / "Bundles"))
        folders[strings::Lower(file.parent_path().lexically_relative(library.folder).generic_string())].push_back(file);

    std::vector<NamedBundle> bundles;
    std::map<std::string, std::set<std::string>> named;
    for (const auto& [name, files] : folders)
        named[name] = Pack(library, files, library.folder, "Assets/", bundles.emplace_back(name).content);

    for (NamedBundle& bundle : bundles) {
        for (const std::string& path : named[bundle.name]) {
            const NamedBundle* holder = FindHolder(bundles, path);
            if (!holder)
                throw markup::Error(fmt::format("{} names \"{}\", which is in no bundle", bundle.name, path));
            // The vector no longer grows here, so comparing addresses tells whether a bundle found
            // itself, which is no dependency.
            if (holder != &bundle && std::ranges::count(bundle.dependencies, holder->name) == 0)
                bundle.dependencies.push_back(holder->name);
        }
    }
    return bundles;
}

} // namespace

Result<CompiledAssets> CompiledAssets::From(const fs::path& assetsFolder) {
    try {
        const markup::Library library(assetsFolder);
        CompiledAssets compiled{.bundles = PackBundles(library)};
        const fs::path builtin = assetsFolder / "builtin";
        Pack(library, markup::SourceFiles(builtin), builtin, "", compiled.builtin);
        return compiled;
    } catch (const markup::Error& error) {
        return Fail("{}", error.what());
    }
}

} // namespace soma
