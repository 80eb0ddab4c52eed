/*
 * Opens a container of packed assets and hands them out by path, name or folder. Open reads the
 * entries in order, unpacks them in parallel and then builds the indexes; templates and data
 * assets stay as bytes until Get decodes them. Lookups run through FirstOf to Get and Decode, and
 * a data asset's fields lead back through Resolve to Get, so decoding is recursive. Damage is
 * thrown as FormatError inside and turned into a failed Result by Open and Get.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/Builtin.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/format/BundleFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Threads.h"
#include "engine/media/AudioClip.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"

namespace soma {
namespace {

/// Of data assets that name one another; more is taken for a circle.
constexpr int MostReferenceDepth = 32;

// Turns a failed Result into the exception that Open and Get catch, and otherwise unwraps the
// value. A Result without a value is only checked.
template <class T>
T Checked(Result<T> result) {
    if (!result)
        throw FormatError(result.error());
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

std::shared_ptr<Asset> UnpackMesh(ByteReader reader) {
    MeshData data = bundle_format::ReadMesh(reader);
    reader.ExpectEnd();
    // Checked before the Mesh is made, so a mesh with invalid data fails to unpack.
    Checked(data.Validate());
    return std::make_shared<Mesh>(std::move(data));
}

std::shared_ptr<Asset> UnpackPicture(ByteReader reader) {
    const auto filter = reader.Read<gl::Filter>();
    const auto wrap = reader.Read<gl::Wrap>();
    // Both values come straight from the bundle and may be numbers that the enums do not have;
    // such a number has no name.
    if (EnumName(filter).empty() || EnumName(wrap).empty())
        throw FormatError("an unknown way of sampling");
    auto texture = std::make_shared<Texture>(Checked(Picture::Decode(reader.ReadBytes())));
    texture->filter = filter;
    texture->wrap = wrap;
    return texture;
}

/// A bundle opened off the frame's thread, as a model's is, decodes its clips there, as a fetched clip is decoded: a
/// first play would wait for it. The built-in ones open at start-up, which does not wait for the codecs.
std::shared_ptr<Asset> UnpackFile(ByteReader reader, std::string_view path, bool decodes) {
    if (AudioClip::IsSoundFile(path)) {
        auto clip = std::make_shared<AudioClip>(reader.ReadArray<std::uint8_t>());
        // Unpack names the clip as well, but only after Samples may have run here.
        clip->name = asset_path::Name(path);
        if (decodes)
            clip->Samples();
        return clip;
    }
    auto file = std::make_shared<TextAsset>();
    file->bytes = reader.ReadArray<std::uint8_t>();
    return file;
}

} // namespace

// One packed asset. The path keeps its packed spelling; lookups go by the keys made from it.
struct Bundle::Entry {
    std::string path;
    EntryKind kind;
    /// An entry has its stored bytes or its unpacked asset, never both.
    Bytes stored;
    // Set by Unpack for meshes, pictures and files, and held as long as the bundle lives.
    std::shared_ptr<Asset> unpacked;
    /// Weak, as a template holds its bundle.
    std::weak_ptr<Asset> decoded;
};

Bundle::Bundle() = default;
Bundle::~Bundle() {
    // Its meshes go with the last objects that show them, at the end of the frame.
    memory::GiveBackFreedSoon();
}

Result<std::shared_ptr<Bundle>> Bundle::Open(ByteView bytes, std::string name) {
    // Also turns away input shorter than the signature, so the subspan below stays within the
    // bytes.
    if (!AsText(bytes).starts_with(bundle_format::Signature))
        return Fail("not a bundle");
    // The constructor is private, out of reach of make_shared. Decode later needs the bundle to be
    // owned by a shared_ptr.
    std::shared_ptr<Bundle> bundle(new Bundle);
    bundle->mName = std::move(name);
    try {
        ByteReader reader(bytes.subspan(bundle_format::Signature.size()));
        if (const auto version = reader.Read<std::uint32_t>(); version != bundle_format::Version)
            return Fail("a bundle of format {}, which this version cannot read", version);
        std::vector<ByteView> payloads;
        // All entries are added before any is unpacked: the workers hold references into mEntries,
        // which a growing vector would invalidate. The payloads are views of the caller's bytes.
        for (std::size_t left = reader.ReadCount(); left > 0; --left)
            payloads.push_back(bundle->ReadEntry(reader));
        reader.ExpectEnd();
        // Unpacking the meshes is most of the time it takes to open a model, and each mesh unpacks by itself.
        const bool decodes = !MainThread::IsCurrent();
        Workers::ForEach(payloads.size(), [&](std::size_t i) { Unpack(bundle->mEntries[i], payloads[i], decodes); });
        // The indexes are shared by all entries, so they are filled here, one entry at a time.
        // Assets with the same key therefore stand in packing order.
        for (std::size_t i = 0; i < payloads.size(); ++i)
            bundle->List(i);
    } catch (const FormatError& error) {
        return Fail("a damaged bundle: {}", error.what());
    }
    return bundle;
}

ByteView Bundle::ReadEntry(ByteReader& reader) {
    // Braces evaluate from left to right, so the path is read before the kind, as they are stored;
    // the payload follows.
    mEntries.push_back({reader.ReadText(), reader.Read<EntryKind>()});
    return reader.ReadBytes();
}

void Bundle::Unpack(Entry& entry, ByteView payload, bool decodesClips) {
    switch (entry.kind) {
    case EntryKind::Template:
    case EntryKind::Data:
        // Copied, because the caller's bytes may be gone by the time the asset is decoded.
        entry.stored.assign(payload.begin(), payload.end());
        break;
    case EntryKind::Mesh:
        entry.unpacked = UnpackMesh(ByteReader(payload));
        break;
    case EntryKind::Picture:
        entry.unpacked = UnpackPicture(ByteReader(payload));
        break;
    case EntryKind::File:
        entry.unpacked = UnpackFile(ByteReader(payload), entry.path, decodesClips);
        break;
    default:
        throw FormatError("an unknown kind of asset");
    }
    // Templates and data assets have no object yet; Get names them once they are decoded.
    if (entry.unpacked)
        entry.unpacked->name = asset_path::Name(entry.path);
}

void Bundle::List(std::size_t index) {
    const std::string key = asset_path::Key(mEntries[index].path);
    // "Assets/UI/TopBar.template" is found as "ui/topbar.template", "ui/topbar" and, by name,
    // "topbar". Assets that differ only in extension share the short key, and FirstOf picks among
    // them by type.
    mByPath[key].push_back(index);
    mByPath[std::string(asset_path::WithoutExtension(key))].push_back(index);
    // A name with "#" is left out of the name index only; its path still finds it, which the
    // fields of other assets rely on.
    if (asset_path::IsListed(key))
        mByName[std::string(asset_path::Name(key))].push_back(index);
}

std::vector<std::string> Bundle::AssetPaths(std::string_view folder) const {
    std::string prefix = asset_path::Key(folder);
    // The slash keeps the folder "UI" from matching "UIKit/Button". An empty folder stays empty
    // and matches every path.
    if (!prefix.empty() && !prefix.ends_with('/'))
        prefix += '/';
    std::vector<std::string> paths;
    for (const Entry& entry : mEntries)
        if (asset_path::IsListed(entry.path) && asset_path::Key(entry.path).starts_with(prefix))
            paths.push_back(entry.path);
    return paths;
}

std::shared_ptr<Asset> Bundle::Load(std::string_view path, AssetType isWanted) {
    return FirstOf(mByPath, asset_path::Key(path), isWanted);
}

std::shared_ptr<Asset> Bundle::LoadNamed(std::string_view name, AssetType isWanted) {
    return FirstOf(mByName, strings::Lower(name), isWanted);
}

std::vector<std::shared_ptr<Asset>> Bundle::LoadAll(std::string_view folder, AssetType isWanted) {
    std::vector<std::shared_ptr<Asset>> assets;
    // The type of a data asset is known only once it is decoded, so this decodes the folder's
    // listed assets, including those that are then passed over.
    for (const std::string& path : AssetPaths(folder))
        if (auto asset = Load(path, isWanted))
            assets.push_back(std::move(asset));
    return assets;
}

void Bundle::AddDependency(const std::shared_ptr<Bundle>& other) {
    // `other` may be a manager's handle, whose count must not be held by whoever keeps one of our templates.
    mDependencies.push_back(other->shared_from_this());
}

std::shared_ptr<Asset> Bundle::FirstOf(const Index& index, const std::string& key, AssetType isWanted) {
    const auto found = index.find(key);
    if (found == index.end())
        return nullptr;
    // A damaged asset or one of another type does not end the search, as a later entry under the
    // same key may still fit.
    for (const std::size_t place : found->second) {
        const auto asset = Get(mEntries[place]);
        if (!asset)
            Log::Error("Bundle \"{}\": {}", mName, asset.error());
        else if (isWanted(**asset))
            return *asset;
    }
    return nullptr;
}

Result<std::shared_ptr<Asset>> Bundle::Get(Entry& entry) {
    // An asset that somebody still holds is shared rather than decoded twice. After the last
    // holder lets go, it is decoded again from the stored bytes.
    if (auto known = entry.unpacked ? entry.unpacked : entry.decoded.lock())
        return known;
    // Counts the Decode calls of this bundle that are still running. Depths 0 to 32 pass, so the
    // 34th nested decoding is refused. Without the limit, two assets naming each other would
    // recurse until the stack ran out.
    if (mDecodingDepth > MostReferenceDepth)
        return Fail("assets name one another in a circle");
    Result<std::shared_ptr<Asset>> asset;
    ++mDecodingDepth;
    try {
        asset = Decode(entry);
        (*asset)->name = asset_path::Name(entry.path);
        // Remembered only when complete, so a circle of references does not get hold of a
        // half-read asset. A failure is not remembered, and the next request tries again.
        entry.decoded = *asset;
    } catch (const FormatError& error) {
        asset = Fail("\"{}\": {}", entry.path, error.what());
    }
    --mDecodingDepth;
    return asset;
}

std::shared_ptr<Asset> Bundle::Decode(const Entry& entry) {
    ByteReader reader(entry.stored);
    // Binds a strong pointer to the bundle and the asset's own folder, against which names are
    // tried first.
    const auto findAsset =
        std::bind_front(&Bundle::Resolve, shared_from_this(), std::string(asset_path::Folder(entry.path)));
    if (entry.kind == EntryKind::Template) {
        auto made = std::make_shared<Template>();
        Checked(Fields(made->root).Read(bundle_format::ReadJson(reader)));
        // A template is read without looking up the assets it names. It keeps the function for
        // later, and with it the bundle.
        made->findAsset = findAsset;
        return made;
    }

    const std::string className = reader.ReadText();
    const Class* type = Class::Find(className);
    // The class name comes from the bundle and may be unknown or belong to a class that is no
    // asset; both end in the error below.
    std::shared_ptr<Asset> made = type && type->kind == ClassKind::Asset ? type->Create<Asset>() : nullptr;
    if (!made)
        throw FormatError(fmt::format("no asset class \"{}\"", className));
    const Json stored = bundle_format::ReadJson(reader);
    const Fields fields(*made);
    // A field that the class does not have is logged, and the rest of the asset is still read.
    if (const auto* members = stored.As<Json::Members>())
        for (const auto& [name, value] : *members)
            if (!fields.Find(name))
                Log::Error("Bundle \"{}\": \"{}\": {} has no field \"{}\"", mName, entry.path, className, name);
    Checked(fields.Read(stored, {.findAsset = findAsset}));
    return made;
}

Result<std::shared_ptr<Asset>> Bundle::Resolve(const std::string& folder, std::string_view path) {
    // Nearest first: from the folder "Assets/UI/", the name "Icons/Coin" is tried as
    // "ui/icons/coin" and then as "icons/coin". Both look only at the first entry under the key,
    // whatever its type, and a failure to decode it is returned without searching further.
    if (const auto near = mByPath.find(asset_path::Key(folder + std::string(path))); near != mByPath.end())
        return Get(mEntries[near->second.front()]);
    const std::string key = asset_path::Key(path);
    if (const auto own = mByPath.find(key); own != mByPath.end())
        return Get(mEntries[own->second.front()]);
    // Dependencies are asked in the order they were added, and only for their own entries, not for
    // those of their dependencies. An asset damaged there is logged by Load, and the search goes
    // on.
    for (const auto& dependency : mDependencies)
        if (auto asset = dependency->Load(path))
            return asset;
    if (auto asset = Builtin::Load(path))
        return asset;
    return Fail("no asset \"{}\"", path);
}

} // namespace soma
