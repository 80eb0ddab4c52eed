#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetType.h"
#include "engine/core/Result.h"

namespace soma {

class ByteReader;

/// An open container of assets; see docs/bundles.md. Meshes and pictures are unpacked by `Open`, off the main thread;
/// any other asset is decoded when it is asked for, and shared while anybody holds it. Assets, and objects made from
/// them, stay good after the bundle has been let go.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    /// From deciphered bytes, which it does not keep. May run on any thread, and off the main thread decodes its sound
    /// clips too; all else belongs to the main thread.
    static Result<std::shared_ptr<Bundle>> Open(ByteView bytes, std::string name = {});
    ~Bundle();

    const std::string& Name() const { return mName; }
    /// The listed assets' whole paths, in the order they were packed: all, or those in one folder and below it.
    std::vector<std::string> AssetPaths(std::string_view folder = {}) const;

    /// By path. Case, the extension and a leading "Assets/" make no difference. Null when there is no such `T`; an
    /// asset that is damaged also logs an error. A scene is a `Template`.
    template <class T = Asset>
    std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(path, IsAssetOfType<T>));
    }
    /// The same by name alone, in whichever folder: "TopBar".
    template <class T = Asset>
    std::shared_ptr<T> LoadNamed(std::string_view name) {
        return std::static_pointer_cast<T>(LoadNamed(name, IsAssetOfType<T>));
    }
    /// Every listed `T`, or those in one folder and below it.
    template <class T = Asset>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder = {}) {
        return CastAssets<T>(LoadAll(folder, IsAssetOfType<T>));
    }

    std::shared_ptr<Asset> Load(std::string_view path, AssetType isWanted);
    std::shared_ptr<Asset> LoadNamed(std::string_view name, AssetType isWanted);
    std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view folder, AssetType isWanted);

    /// Lets fields name the assets of `other`.
    void AddDependency(const std::shared_ptr<Bundle>& other);

private:
    struct Entry;
    using Index = std::unordered_map<std::string, std::vector<std::size_t>>;

    Bundle();
    /// Adds the entry, and gives its payload to unpack.
    ByteView ReadEntry(ByteReader& reader);
    /// May run beside the unpacking of other entries.
    static void Unpack(Entry& entry, ByteView payload, bool decodesClips);
    void List(std::size_t index);
    std::shared_ptr<Asset> FirstOf(const Index& index, const std::string& key, AssetType isWanted);
    Result<std::shared_ptr<Asset>> Get(Entry& entry);
    std::shared_ptr<Asset> Decode(const Entry& entry);
    Result<std::shared_ptr<Asset>> Resolve(const std::string& folder, std::string_view path);

    std::string mName;
    std::vector<Entry> mEntries;
    /// Each entry under its key, with and without the extension.
    Index mByPath;
    Index mByName;
    std::vector<std::shared_ptr<Bundle>> mDependencies;
    int mDecodingDepth = 0;
};

} // namespace soma
