/*
 * Turns a model file into an engine `Model` by way of the importer's scene. `ImportModel` checks
 * the path and runs `ImportHere` with a stack that grows with the file; that reads the scene raw,
 * checks it, has it cut into triangles and gives it normals. A `SceneImport` then builds the model
 * in an order that matters: materials, nodes with their meshes, unique names, bones, clips and at
 * last validation. Nodes, meshes and materials refer to each other by index, while clips refer to
 * nodes by path, so names must be final before clips are made.
 */
#include "engine/import/ModelImport.h"

#include <span>
#include <unordered_set>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "engine/import/AssimpSpace.h"
#include "engine/import/MeshImport.h"
#include "engine/import/ModelFile.h"
#include "engine/import/SceneChecks.h"
#include "engine/import/SmoothNormals.h"
#include "engine/io/Files.h"

namespace soma {
namespace {

using import::ToEngine;

/// A name that a path can hold.
std::string Usable(std::string_view name, std::string_view fallback) {
    // A slash would split the name into two steps of a path: "Arm/Left" becomes "Arm_Left". A name
    // that comes out empty, "." or ".." gives way to the fallback.
    const std::string usable = strings::Replace(strings::Trim(strings::Encode(strings::Decode(name))), "/", "_");
    return usable.empty() || usable == "." || usable == ".." ? std::string(fallback) : usable;
}

/// The first of a name keeps it; later ones get "_2", "_3" and so on, avoiding every name in the list.
void MakeUnique(const std::vector<std::string*>& names) {
    // The first pass claims all names as given before any new one is made up, so a made-up name
    // cannot take one that comes later: "A", "A", "A_2" become "A", "A_3", "A_2".
    std::unordered_set<std::string> taken;
    std::vector<std::string*> repeated;
    for (std::string* name : names)
        if (!taken.insert(*name).second)
            repeated.push_back(name);
    // Counts on for each name, so that many repeats of one name do not each try again from "_2".
    std::map<std::string, int> repeats;
    for (std::string* name : repeated) {
        const std::string original = *name;
        // The first try fails for certain, as the name is already taken, so each repeated name is
        // changed.
        while (!taken.insert(*name).second)
            *name = fmt::format("{}_{}", original, ++repeats[original] + 1);
    }
}

/// Whether a triangle spans more than a line, against the size of the mesh.
bool HasArea(const MeshData& mesh) {
    Bounds bounds;
    // Vertices that no triangle uses are left out of the bounds, or a stray one far away would
    // raise the limit below.
    const std::vector<bool> drawn = DrawnVertices(mesh);
    for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex)
        if (drawn[vertex])
            bounds.Include(mesh.positions[vertex]);
    const Vec3 extent = bounds.Extent();
    // A cross product grows with the square of the size, and so does this limit, so the scale of
    // the model makes no difference. With a diagonal of 10, twice a triangle's area must exceed
    // 1e-8.
    const float smallest = 1e-10f * glm::dot(extent, extent);
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const std::uint32_t* corners = &mesh.indices[first];
        // `Validate` tells of a corner that is not there.
        if (std::max({corners[0], corners[1], corners[2]}) >= mesh.positions.size())
            return true;
        const Vec3 a = mesh.positions[corners[0]];
        if (glm::length(glm::cross(mesh.positions[corners[1]] - a, mesh.positions[corners[2]] - a)) > smallest)
            return true;
    }
    return false;
}

// Adds a track of those keys whose times rise, in seconds, with the numbers of their values laid
// end to end. Without keys no track is added.
template <class Key, class Convert>
void AddTrack(AnimationClip& clip, AnimationTrack track, std::span<Key> keys, double ticksPerSecond, Convert convert) {
    for (const Key& key : keys) {
        const float time = std::max(0.0, key.mTime / ticksPerSecond);
        // Times must rise strictly, also after rounding to float. At 25 ticks a second, keys at 0,
        // 25, 25 and 50 give 0, 1 and 2 seconds, and the second key at 25 is dropped.
        if (!track.times.empty() && time <= track.times.back())
            continue;
        const auto value = convert(key.mValue);
        track.times.push_back(time);
        // Takes the components as they lie in memory from x on: three for a position or scale,
        // four for a rotation.
        track.values.insert(track.values.end(), &value.x, &value.x + value.length());
    }
    if (!track.times.empty())
        clip.tracks.push_back(std::move(track));
}

class SceneImport {
public:
    SceneImport(const aiScene& scene, const std::string& path)
        : mScene(scene), mFileName(paths::FileName(path)), mMaterials(scene, path, mModel.pictures) {}

    // Moves the model out at its end, so it is for a temporary and runs once.
    Result<Model> Run() &&;

private:
    void AddRoots();
    void AddNode(const aiNode& source, std::optional<int> parent);
    void AddMesh(const aiNode& source, ModelNode& node);
    void MakeNamesUnique();
    Result<> BindBones();
    void AddClip(const aiAnimation& source);
    std::optional<int> FindNode(const std::string& nameInFile);

    // Borrowed from the importer, which must outlive this object.
    const aiScene& mScene;
    std::string mFileName;
    // Must stay declared before `mMaterials`, which is constructed from its pictures.
    Model mModel;
    import::MaterialImport mMaterials;
    // Keyed by the importer's meshes in their order, so that nodes drawing the same ones share a
    // mesh.
    std::map<std::vector<const aiMesh*>, int> mMeshByPieces;
    /// By mesh.
    std::vector<std::vector<std::string>> mBoneNames;
    // By the spelling in the scene, before `Usable` and `MakeUnique` change it, since bones and
    // channels use that spelling.
    std::map<std::string, std::vector<int>> mNodesByNameInFile;
};

Result<Model> SceneImport::Run() && {
    // Converted all and in order, so that the importer's material indices hold for the model too.
    for (const aiMaterial* material : std::span(mScene.mMaterials, mScene.mNumMaterials))
        mModel.materials.push_back(mMaterials.Convert(*material));
    mMaterials.TellLosses();
    AddRoots();
    if (mModel.meshes.empty())
        return Fail("it has no triangles");
    // One mesh with area is enough; flat ones beside it are kept.
    if (!std::ranges::any_of(mModel.meshes, HasArea))
        return Fail("its triangles have no area, so there is nothing to show");
    // Has to come before the clips, whose tracks store paths made of these names.
    MakeNamesUnique();
    if (const auto bound = BindBones(); !bound)
        return Fail(bound);

    for (const aiAnimation* animation : std::span(mScene.mAnimations, mScene.mNumAnimations))
        AddClip(*animation);
    std::vector<std::string*> clipNames;
    for (AnimationClip& clip : mModel.clips)
        clipNames.push_back(&clip.clipName);
    MakeUnique(clipNames);

    if (const auto valid = mModel.Validate(); !valid)
        return Fail(valid);
    return std::move(mModel);
}

void SceneImport::AddRoots() {
    const aiNode& root = *mScene.mRootNode;
    const std::string_view name = root.mName.C_Str();
    const bool isMadeUp = name == "ROOT" || name == "RootNode" || name == mFileName;
    // Stays 1, for y up, where the file does not say.
    int upAxis = 1;
    if (mScene.mMetaData)
        mScene.mMetaData->Get("UpAxis", upAxis);

    // A root that the importer made up is dropped only if nothing is lost with it. Its children
    // then have no parent. With z up it is kept, to carry the turn below.
    if (isMadeUp && root.mNumMeshes == 0 && root.mTransformation.IsIdentity() && upAxis != 2) {
        for (const aiNode* child : std::span(root.mChildren, root.mNumChildren))
            AddNode(*child, std::nullopt);
        return;
    }
    // `AddNode` stores a node before its children, so the root is the front one.
    AddNode(root, std::nullopt);
    // Some FBX files have z up.
    if (upAxis == 2 && root.mTransformation.IsIdentity())
        mModel.nodes.front().pose.rotation = AngleAxis(90, axis::Right);
}

void SceneImport::AddNode(const aiNode& source, std::optional<int> parent) {
    // Holds as the node's index because nothing else is added to the list before the node itself.
    const int index = static_cast<int>(mModel.nodes.size());
    ModelNode node{Usable(import::ModelFile::NameInFile(source.mName.C_Str()), "Part"), parent,
                   Pose::FromMatrix(ToEngine(source.mTransformation))};
    AddMesh(source, node);
    mModel.nodes.push_back(std::move(node));
    // Under the raw name, as `FindNode` is asked for it; the node's own name may differ by now.
    mNodesByNameInFile[source.mName.C_Str()].push_back(index);
    for (const aiNode* child : std::span(source.mChildren, source.mNumChildren))
        AddNode(*child, index);
}

void SceneImport::AddMesh(const aiNode& source, ModelNode& node) {
    std::vector<const aiMesh*> pieces;
    bool needsTangents = false;
    for (const unsigned index : std::span(source.mMeshes, source.mNumMeshes)) {
        const aiMesh* piece = mScene.mMeshes[index];
        const auto isTriangle = [](const aiFace& face) { return face.mNumIndices == 3; };
        // Post-processing has sorted faces by kind, so a piece is either all triangles or points
        // or lines, which are passed over.
        if (!piece->HasNormals() || !std::ranges::all_of(std::span(piece->mFaces, piece->mNumFaces), isTriangle))
            continue;
        if (piece->mNumAnimMeshes > 0)
            Log::Warning("the morph targets of \"{}\" are left out", node.name);
        pieces.push_back(piece);
        // Kept in step with `pieces`: the material at a position belongs to the piece there.
        node.materials.push_back(piece->mMaterialIndex);
        needsTangents |= mModel.materials.at(piece->mMaterialIndex).normalTexture.has_value();
    }
    // The node stays in the model without a mesh, as a group.
    if (pieces.empty())
        return;
    // The index is that of the next mesh, and is stored only if these pieces are new. With three
    // meshes so far, new pieces get 3, and a later node with the same pieces gets 3 again without
    // a conversion.
    const auto [known, isNew] = mMeshByPieces.try_emplace(pieces, mModel.meshes.size());
    node.mesh = known->second;
    if (isNew) {
        auto mesh = import::ImportMesh(pieces, mMaterials, needsTangents);
        mModel.meshes.push_back(std::move(mesh.data));
        mBoneNames.push_back(std::move(mesh.boneNames));
    }
}

/// Tables know parts by name, so a part keeps its name before a group or a bone does.
void SceneImport::MakeNamesUnique() {
    // Parts are listed first, and the first of a name keeps it: if a group "Arm" comes before a
    // part "Arm", the group becomes "Arm_2".
    std::vector<std::string*> names;
    for (const bool parts : {true, false})
        for (ModelNode& node : mModel.nodes)
            if (node.mesh.has_value() == parts)
                names.push_back(&node.name);
    MakeUnique(names);
}

Result<> SceneImport::BindBones() {
    // Runs once all nodes are in, since a bone may come after the node that it moves. `index`
    // counts nodes without a mesh too.
    for (int index = 0; ModelNode & node : mModel.nodes) {
        for (const std::string& name : node.mesh ? std::span(mBoneNames[*node.mesh]) : std::span<std::string>()) {
            // An empty bone name stands for the node that holds the mesh.
            const auto bone = name.empty() ? index : FindNode(name);
            if (!bone)
                return Fail("the bone \"{}\" of \"{}\" is not in the scene", name, node.name);
            node.bones.push_back(*bone);
        }
        ++index;
    }
    return {};
}

void SceneImport::AddClip(const aiAnimation& source) {
    // A rate of zero means that the file gives none. At 25, a key at tick 50 falls at 2 seconds.
    const double rate = source.mTicksPerSecond > 0 ? source.mTicksPerSecond : 25;
    const auto position = [](const aiVector3D& value) { return ToEngine(value); };
    // A scale has no direction to turn, so its numbers are copied as they are.
    const auto scale = [](const aiVector3D& value) { return Vec3(value.x, value.y, value.z); };
    const auto rotation = [](const aiQuaternion& value) {
        const Quat turned = ToEngine(value);
        // Written out as x, y, z, w, so that the order in the track does not hang on how a `Quat`
        // lies in memory.
        return Vec4(turned.x, turned.y, turned.z, turned.w);
    };

    AnimationClip clip;
    clip.clipName = Usable(source.mName.C_Str(), "Clip");
    for (const aiNodeAnim* channel : std::span(source.mChannels, source.mNumChannels)) {
        const auto node = FindNode(channel->mNodeName.C_Str());
        // The channel may name a root that `AddRoots` dropped.
        if (!node)
            continue;
        const std::string path = mModel.PathOf(*node);
        const auto& keys = *channel;
        AddTrack(clip, {path, TrackKind::Position}, std::span(keys.mPositionKeys, keys.mNumPositionKeys), rate,
                 position);
        AddTrack(clip, {path, TrackKind::Rotation}, std::span(keys.mRotationKeys, keys.mNumRotationKeys), rate,
                 rotation);
        AddTrack(clip, {path, TrackKind::Scale}, std::span(keys.mScalingKeys, keys.mNumScalingKeys), rate, scale);
    }
    if (!clip.tracks.empty())
        mModel.clips.push_back(std::move(clip));
}

std::optional<int> SceneImport::FindNode(const std::string& nameInFile) {
    std::vector<int>& nodes = mNodesByNameInFile[nameInFile];
    if (nodes.size() > 1) {
        Log::Warning("several nodes are named \"{}\": clips and skins take the first", nameInFile);
        // Cut to one, so that the warning comes once for each name.
        nodes.resize(1);
    }
    return nodes.empty() ? std::nullopt : std::optional(nodes.front());
}

constexpr std::string_view Outside = "it is not in the model's folder, links followed";

/// The importer's own words, and which of the files it asked for were refused, which it cannot know.
std::string WhyNotRead(const Assimp::Importer& importer, const import::ModelFile& files) {
    std::string why = strings::Replace(strings::Trim(importer.GetErrorString()), "\n", " ");
    for (const import::ModelFile::Missed& missed : files.MissedFiles())
        if (missed.isOutside)
            why += fmt::format("; \"{}\" is not read: {}", missed.name, Outside);
    return why;
}

void TellMissedFiles(const import::ModelFile& files) {
    for (const import::ModelFile::Missed& missed : files.MissedFiles())
        Log::Warning("the file \"{}\" is left out: {}", missed.name,
                     missed.isOutside ? Outside : std::string_view("it cannot be opened"));
}

Result<Model> ImportHere(const std::string& path) {
    auto file = import::ModelFile::Load(path);
    if (!file)
        return Fail(file);
    // Taken before `release` empties the pointer. It stays valid because the importer then owns
    // the object and lives to the end of this function.
    const import::ModelFile& files = **file;
    Assimp::Importer importer;
    importer.SetIOHandler(file->release());
    // Otherwise the importer would split an FBX node with pivots into a chain of helper nodes.
    importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
    // Without post-processing yet, as the checks below need the scene as it was read.
    const aiScene* scene = importer.ReadFile(path, 0);
    if (!scene)
        return Fail("cannot read {}: {}", path, WhyNotRead(importer, files));
    TellMissedFiles(files);
    if (const auto checked = import::CheckScene(*scene); !checked)
        return Fail("cannot use {}: {}", path, checked.error());
    // The scene is the importer's until it is freed, and made to be worked on by the steps that follow.
    import::LeaveOutEmptyClips(const_cast<aiScene&>(*scene));
    // Compares triangle counts mesh by mesh, so it must come before the steps below, which may
    // split meshes.
    if (files.Outline())
        import::TellDroppedTriangles(*scene, *files.Outline());
    scene =
        importer.ApplyPostProcessing(aiProcess_ValidateDataStructure | aiProcess_Triangulate | aiProcess_SortByPType);
    if (!scene)
        return Fail("cannot read {}: {}", path, strings::Replace(strings::Trim(importer.GetErrorString()), "\n", " "));
    // Needs faces that are all triangles, so it follows the post-processing.
    for (aiMesh* mesh : std::span(scene->mMeshes, scene->mNumMeshes))
        import::AddSmoothNormals(*mesh);
    auto model = SceneImport(*scene, path).Run();
    if (!model)
        return Fail("cannot use {}: {}", path, model.error());
    return model;
}

} // namespace

Result<Model> ImportModel(const std::string& path) {
    const std::string extension = strings::Lower(paths::Extension(path));
    if (!Files::IsFile(path))
        return Fail("{} is not a file", path);
    if (extension != ".glb" && extension != ".gltf" && extension != ".fbx" && extension != ".obj")
        return Fail("{} is not a glTF, FBX or OBJ file", path);
    // The importer walks the nodes by recursion, and frees them so, with about a kilobyte of stack for each level,
    // where a level takes some tens of bytes of the file. What it has read is checked for depth only afterwards.
    constexpr std::uint64_t LeastStack = 16 << 20, StackPerFileByte = 64;
    Result<Model> model;
    // A file of 1 MiB gets 16 + 64 = 80 MiB of stack. If the size cannot be found, the least is
    // used.
    RunWithStack(LeastStack + Files::SizeOf(path).value_or(0) * StackPerFileByte, [&] { model = ImportHere(path); });
    return model;
}

} // namespace soma
