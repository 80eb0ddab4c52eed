#include "tools/pipeline/ModelFolder.h"

#include <mutex>
#include <numeric>

#include "engine/assets/BundleManifest.h"
#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "engine/import/LevelsOfDetail.h"
#include "engine/io/Cipher.h"
#include "engine/io/Files.h"
#include "resources/catalog/BundleEncryption.h"
#include "resources/tables/AnimationInfo.h"
#include "tools/pipeline/ModelBundle.h"

namespace soma {
namespace {

bool HasLevelsOfDetail(const MeshData& mesh) {
    return std::ranges::any_of(mesh.subMeshes, [](const SubMesh& subMesh) { return subMesh.levels.size() > 1; });
}

void PrepareMeshes(std::vector<MeshData>& meshes, const PackProgress& progress) {
    // The largest first, so that no core is left with one at the end.
    std::vector<std::size_t> order(meshes.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, std::greater(), [&](std::size_t index) { return meshes[index].indices.size(); });

    std::mutex reporting;
    PackStep step{.meshes = meshes.size()};
    for (const MeshData& mesh : meshes)
        step.triangles += mesh.indices.size() / 3;
    Workers::ForEach(order.size(), [&](std::size_t turn) {
        MeshData& mesh = meshes[order[turn]];
        const std::size_t triangles = mesh.indices.size() / 3;
        std::size_t told = 0;
        // Of this mesh alone. Its end is told as it is ready.
        const auto reached = [&](float share) {
            const auto done = std::clamp(static_cast<std::size_t>(double(share) * double(triangles)), told, triangles);
            if (done == triangles)
                return;
            const std::scoped_lock lock(reporting);
            step.trianglesDone += done - told;
            told = done;
            if (progress)
                progress(step);
        };
        if (!HasLevelsOfDetail(mesh))
            BuildLevelsOfDetail(mesh, reached);
        const std::scoped_lock lock(reporting);
        ++step.meshesReady;
        step.trianglesDone += triangles - told;
        if (progress)
            progress(step);
    });
}

BundleInfoData RecordOf(const ModelFolder& content) {
    BundleInfoData record;
    record.Type = EnumName(content.kind);
    // A scene is found by this, as an asset's name.
    record.ModelIdentifier = strings::Replace(content.identifier, ".", "_");
    std::ranges::replace_if(record.ModelIdentifier, [](char c) { return c == '/' || c == '\\' || c == '#'; }, '_');
    record.BundlePath = content.bundlePath;
    // The player keeps one catalog for all the folders it has opened, so no two may share a name.
    if (record.BundlePath.empty())
        record.BundlePath = "Bundles/Model_" + cipher::ToHex(cipher::RandomBytes(8));
    record.NameCN = content.names.chinese.empty() ? content.identifier : content.names.chinese;
    record.NameEN = content.names.english;
    record.Resume = content.names.description;
    return record;
}

AnimationListInfo ClipTable(const std::vector<AnimationClip>& clips) {
    AnimationListInfo table;
    table.DefaultAnimation = clips.front().clipName;
    for (const AnimationClip& clip : clips)
        table.InfoList.push_back(std::make_shared<AnimationInfo>(AnimationInfo{clip.clipName, clip.clipName}));
    return table;
}

Result<> WriteInside(const std::string& folder, const std::string& name, std::string_view text) {
    const auto path = paths::Inside(folder, name);
    if (!path)
        return Fail(path);
    return Files::Write(*path, text, Files::Parents::Create);
}

Result<> WriteEnciphered(const std::string& folder, const NamedBundle& bundle) {
    const auto encryption = BundleEncryption::Random();
    const auto manifest = WriteBundleSet(folder, {&bundle, 1}, encryption.Cipher());
    const auto sealed = manifest ? encryption.Seal(*manifest) : manifest;
    return sealed ? WriteInside(folder, BundleEncryption::FileName, *sealed) : Fail(sealed);
}

Result<> Fill(const std::string& folder, ModelFolder content) {
    const BundleInfoData record = RecordOf(content);
    content.files[BundleInfoData::FileName] = ToJson(record);
    if (!content.relations.InfoList.empty())
        content.AddTable(table_names::Relations, content.relations);
    if (!content.extensions.InfoList.empty())
        content.AddTable(table_names::Extensions, content.extensions);
    if (!content.model.clips.empty())
        content.AddTable(table_names::Animations, ClipTable(content.model.clips));

    for (const auto& [name, text] : content.files)
        if (const auto written = WriteInside(folder, name, text); !written)
            return written;
    return WriteEnciphered(folder, MakeModelBundle(std::move(content), record));
}

/// Marks, links, thumbnails and sub-models are made by hand, and must outlast the model's next packing.
Result<> CopyAllButBundles(const std::string& from, const std::string& to) {
    if (const auto copied = Files::Copy(from, to); !copied)
        return copied;
    const auto manifest = BundleManifest::Load(paths::Join(from, BundleManifest::FileName));
    if (!manifest)
        return {};
    for (const BundleInfo& bundle : manifest->bundleInfos)
        if (const auto file = paths::Inside(to, bundle.filename))
            std::ignore = Files::Remove(*file);
    return {};
}

/// Builds the folder in the empty `fresh` beside it, and then swaps the two.
Result<> Replace(const std::string& folder, ModelFolder content, const std::string& fresh) {
    const bool exists = Files::IsFolder(folder);
    if (const auto copied = exists ? CopyAllButBundles(folder, fresh) : Result<>(); !copied)
        return copied;
    if (const auto filled = Fill(fresh, std::move(content)); !filled)
        return filled;

    const std::string old = fresh + ".old";
    if (const auto moved = exists ? Files::Rename(folder, old) : Result<>(); !moved)
        return moved;
    const auto placed = Files::Rename(fresh, folder);
    if (placed)
        std::ignore = Files::RemoveAll(old);
    else if (exists && !Files::Rename(old, folder))
        return Fail("{}; what it held is now in {}", placed.error(), old);
    return placed;
}

/// What the folder keeps is copied into the new one, and a copy would carry in what a link leads to.
Result<> CheckHasNoLinks(const std::string& folder) {
    const auto entries = Files::List(folder, Files::Depth::All);
    for (const FolderEntry& entry : entries.value_or(std::vector<FolderEntry>()))
        if (Files::IsLink(entry.path))
            return Fail("{} holds a link, \"{}\", which would be packed as what it leads to: remove it", folder,
                        strings::Escaped(entry.name));
    return {};
}

Result<> CheckTarget(const std::string& folder) {
    if (Files::IsFile(folder))
        return Fail("{} is a file", folder);
    const auto entries = Files::List(folder);
    if (entries && !entries->empty() && !Files::IsFile(paths::Join(folder, BundleInfoData::FileName)))
        return Fail("{} is neither empty nor a model folder", folder);
    return CheckHasNoLinks(folder);
}

} // namespace

void ModelFolder::AddNames(const NameList& list) {
    if (list.contains(identifier))
        names = list.at(identifier);
    for (const ModelNode& node : model.nodes)
        if (node.mesh)
            AddNames(node.name, list.contains(node.name) ? list.at(node.name) : Names{node.name});
}

void ModelFolder::AddNames(const std::string& id, const Names& shown) {
    auto relation = std::make_shared<ModelRealtaionInfo>();
    relation->Id = id;
    relation->NameCN = shown.chinese;
    relation->NameEN = shown.english;
    relation->ResumeId = id;
    relations.InfoList.push_back(std::move(relation));

    auto entry = std::make_shared<ModelExtensionInfo>();
    entry->Id = id;
    entry->NameCN = shown.chinese;
    entry->NameEN = shown.english;
    entry->Type = EnumName(ModelExtensionTypeEnum::WORD);
    entry->Content = shown.description;
    extensions.InfoList.push_back(std::move(entry));
}

Result<> WriteModelFolder(ModelFolder content, const std::string& path, const PackProgress& progress) {
    const std::string folder = Files::Absolute(path);
    if (content.identifier.empty())
        return Fail("the model has no identifier");
    if (const auto valid = content.model.Validate(); !valid)
        return valid;
    if (const auto usable = CheckTarget(folder); !usable)
        return usable;
    PrepareMeshes(content.model.meshes, progress);

    const std::string fresh = fmt::format("{}.{}", folder, cipher::ToHex(cipher::RandomBytes(4)));
    const auto created = Files::CreateFolder(fresh);
    const auto replaced = created ? Replace(folder, std::move(content), fresh) : created;
    std::ignore = Files::RemoveAll(fresh);
    return replaced;
}

} // namespace soma
