/*
 * Holds the scene, as read and before post-processing, to the limits of a model. `CheckScene`
 * stops at the first fault and looks at depth before names and vertices. `LeaveOutEmptyClips` is
 * the one step that changes the scene, and `TellDroppedTriangles` only logs. Nodes are walked with
 * a list on the heap, not by recursion, so that a deep scene cannot exhaust the stack here.
 */
#include "engine/import/SceneChecks.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/import/Model.h"

namespace soma::import {
namespace {

// The root counts as 1. The walk goes no further than one level past the limit, which is enough to
// tell that it is exceeded: were the limit 3, a chain of ten nodes would give 4.
int DepthOf(const aiNode& root) {
    int deepest = 0;
    std::vector<std::pair<const aiNode*, int>> open{{&root, 1}};
    while (!open.empty()) {
        const auto [node, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        if (depth <= Model::MostDepth)
            for (const aiNode* child : std::span(node->mChildren, node->mNumChildren))
                open.emplace_back(child, depth + 1);
    }
    return deepest;
}

bool HasNul(const aiString& name) {
    // Looks at the stored length, since reading the name as a C string would end it at the NUL.
    return std::string_view(name.data, name.length).contains('\0');
}

/// A name with a NUL in it, as the file spells it.
std::optional<std::string> NameWithNul(const aiScene& scene) {
    const auto shown = [](const aiString& name) { return strings::Escaped({name.data, name.length}); };
    // The root must exist, which `CheckScene` makes sure of first.
    std::vector<const aiNode*> open{scene.mRootNode};
    while (!open.empty()) {
        const aiNode* node = open.back();
        open.pop_back();
        if (HasNul(node->mName))
            return fmt::format("the node \"{}\"", shown(node->mName));
        open.insert(open.end(), node->mChildren, node->mChildren + node->mNumChildren);
    }
    for (const aiMesh* mesh : std::span(scene.mMeshes, scene.mNumMeshes)) {
        if (HasNul(mesh->mName))
            return fmt::format("the mesh \"{}\"", shown(mesh->mName));
        for (const aiBone* bone : std::span(mesh->mBones, mesh->mNumBones))
            if (HasNul(bone->mName))
                return fmt::format("the bone \"{}\"", shown(bone->mName));
    }
    for (const aiAnimation* clip : std::span(scene.mAnimations, scene.mNumAnimations)) {
        if (HasNul(clip->mName))
            return fmt::format("the clip \"{}\"", shown(clip->mName));
        // The text ends in "which" because the caller goes on with "has a NUL character in its
        // name".
        for (const aiNodeAnim* channel : std::span(clip->mChannels, clip->mNumChannels))
            if (HasNul(channel->mNodeName))
                return fmt::format("the clip \"{}\" names a node \"{}\", which", shown(clip->mName),
                                   shown(channel->mNodeName));
    }
    return std::nullopt;
}

bool IsFinite(const aiVector3D& point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

} // namespace

Result<> CheckScene(const aiScene& scene) {
    if (!scene.mRootNode)
        return Fail("it has no nodes");
    // Comes early because later steps, such as `SceneImport::AddNode`, do recurse over the nodes.
    if (const int depth = DepthOf(*scene.mRootNode); depth > Model::MostDepth)
        return Fail("its nodes are nested more than {} deep, the most that a model may have", Model::MostDepth);
    if (const auto named = NameWithNul(scene))
        return Fail("{} has a NUL character in its name", *named);
    // Names are known to hold no NUL by now, so `C_Str` gives the whole name.
    for (const aiMesh* mesh : std::span(scene.mMeshes, scene.mNumMeshes))
        if (!std::ranges::all_of(std::span(mesh->mVertices, mesh->mNumVertices), IsFinite))
            return Fail("the mesh \"{}\" has a vertex that is infinite or not a number", mesh->mName.C_Str());
    return {};
}

void LeaveOutEmptyClips(aiScene& scene) {
    const std::span clips(scene.mAnimations, scene.mNumAnimations);
    // Moves the empty clips to the end and keeps the order of the rest: A, B, C with B empty
    // become A, C, B, and the count drops to 2.
    const auto empty =
        std::ranges::stable_partition(clips, [](const aiAnimation* clip) { return clip->mNumChannels > 0; });
    // By reference, so that the slot in the scene's array is cleared and not a copy of the
    // pointer.
    for (aiAnimation*& clip : empty) {
        Log::Warning("the clip \"{}\" is left out: none of its channels can be read", clip->mName.C_Str());
        delete clip;
        clip = nullptr;
    }
    scene.mNumAnimations -= empty.size();
    // The importer's validation refuses a scene that has an array of clips but a count of zero.
    if (scene.mNumAnimations == 0) {
        delete[] scene.mAnimations;
        scene.mAnimations = nullptr;
    }
}

void TellDroppedTriangles(const aiScene& scene, const GltfOutline& outline) {
    // Primitives and meshes are matched by position alone, which means nothing if their numbers
    // differ.
    if (outline.primitives.size() != scene.mNumMeshes)
        return;
    for (std::size_t i = 0; i < outline.primitives.size(); ++i) {
        const auto& [mesh, count] = outline.primitives[i];
        // With 12 triangles in the outline and 10 faces in the mesh, 2 of 12 are reported. The
        // comparison also keeps the unsigned difference from wrapping.
        if (count > scene.mMeshes[i]->mNumFaces)
            Log::Warning("the mesh \"{}\" leaves out {} of its {} triangles, whose corners are not all among its "
                         "vertices",
                         mesh, count - scene.mMeshes[i]->mNumFaces, count);
    }
}

} // namespace soma::import
