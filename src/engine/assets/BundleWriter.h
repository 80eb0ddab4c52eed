#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Class.h"
#include "engine/render/Gl.h"
#include "engine/scene/Template.h"

namespace soma {

class ByteWriter;
class Mesh;
enum class EntryKind : std::uint8_t;

/// Puts a bundle together; see docs/bundles.md. Paths carry their extension (`asset_path` has ours), and an asset
/// named "#…" is left out of all lists. Fields name other assets by path, most simply relative to their own folder.
class BundleWriter {
public:
    /// Also for a scene, whose path ends in `asset_path::SceneExtension`.
    void AddTemplate(std::string path, const TemplateObject& root);
    /// Any registered `Asset` class, with values for the fields of its `Describe`.
    void AddData(std::string path, std::string_view className, const Json& fields);
    /// Fields that refer to assets are not written: set them as paths, with the form above.
    template <std::derived_from<Asset> T>
    void AddData(std::string path, const T& asset) {
        AddData(std::move(path), ClassOf<T>().name, Codec<T>::Write(asset));
    }
    void AddMesh(std::string path, const Mesh& mesh);
    /// The bytes of a PNG or JPEG file, which load as a `Texture`.
    void AddPicture(std::string path, ByteView file, gl::Filter filter = gl::Filter::Mipmaps,
                    gl::Wrap wrap = gl::Wrap::Clamp);
    /// Loads as an `AudioClip` if it is named like a sound file, and else as a `TextAsset`.
    void AddFile(std::string path, ByteView file);

    /// Whether this path is taken. Case makes no difference.
    bool Contains(std::string_view path) const;
    /// The listed assets, for a manifest.
    const std::vector<std::string>& AssetPaths() const { return mListed; }

    /// The plain container. Fails when a path was used twice or an asset is nested too deeply to be read again.
    Result<Bytes> Finish() const;

private:
    void Add(std::string path, EntryKind kind, const std::function<void(ByteWriter&)>& write);

    std::vector<Bytes> mEntries;
    std::unordered_set<std::string> mKeys;
    std::vector<std::string> mListed;
    std::string mProblem;
};

} // namespace soma
