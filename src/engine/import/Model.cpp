/*
 * Checks a model's plain data before it is used, and works out paths, world matrices and drawn
 * vertices from it. Nodes lie in a flat list with each parent before its children, and that order
 * lets one forward pass find depths or matrices. `PathOf` and `WorldMatrices` check nothing
 * themselves, so they rely on what `Validate` establishes.
 */
#include "engine/import/Model.h"

#include <unordered_set>

namespace soma {
namespace {

template <class T>
bool IsIndexOf(const std::vector<T>& list, int index) {
    // The test for a negative index is needed: `std::cmp_less` compares true values, so -1 would
    // pass as less than any size.
    return index >= 0 && std::cmp_less(index, list.size());
}

// Reads the four columns as 16 floats in a row. Infinity fails as well as NaN.
bool IsFinite(const Mat4& matrix) {
    return std::ranges::all_of(std::span(&matrix[0].x, 16), [](float value) { return std::isfinite(value); });
}

Result<> ValidateNode(const Model& model, int index) {
    const ModelNode& node = model.nodes[index];
    if (node.name.empty() || node.name.contains('/'))
        return Fail("the name cannot be part of a path");
    // This also rules out loops, since going up from any node the index must fall.
    if (node.parent && (*node.parent < 0 || *node.parent >= index))
        return Fail("its parent does not come before it");
    if (!IsFinite(node.pose.Matrix()))
        return Fail("its pose is not a number");
    if (!node.mesh)
        return {};
    if (!IsIndexOf(model.meshes, *node.mesh) ||
        !std::ranges::all_of(node.materials, [&](int material) { return IsIndexOf(model.materials, material); }) ||
        !std::ranges::all_of(node.bones, [&](int bone) { return IsIndexOf(model.nodes, bone); }))
        return Fail("it refers to a mesh, material or bone that is not there");
    // Must follow the index check above, which makes it possible to look up the mesh here.
    if (node.bones.size() != model.meshes[*node.mesh].bindPoses.size())
        return Fail("its bones do not match its mesh");
    return {};
}

} // namespace

std::vector<bool> DrawnVertices(const MeshData& mesh) {
    std::vector<bool> drawn(mesh.positions.size());
    for (const std::uint32_t corner : mesh.indices)
        if (corner < drawn.size())
            drawn[corner] = true;
    return drawn;
}

std::string Model::PathOf(int node) const {
    // Climbs to the top by recursion, then adds the names on the way back down.
    const auto& parent = nodes[node].parent;
    return parent ? PathOf(*parent) + '/' + nodes[node].name : nodes[node].name;
}

std::vector<Mat4> Model::WorldMatrices() const {
    std::vector<Mat4> matrices;
    // The parent's matrix is already in the list when its child needs it.
    for (const ModelNode& node : nodes)
        matrices.push_back(node.parent ? matrices[*node.parent] * node.pose.Matrix() : node.pose.Matrix());
    return matrices;
}

// Stops at the first fault and reports that one.
Result<> Model::Validate() const {
    std::unordered_set<std::string_view> names;
    std::vector<int> depths;
    for (int i = 0; std::cmp_less(i, nodes.size()); ++i) {
        // Comes before the depth is worked out, which reads the parent's entry and so needs a
        // parent that is earlier in the list.
        if (const auto valid = ValidateNode(*this, i); !valid)
            return Fail("node \"{}\": {}", nodes[i].name, valid.error());
        // Names must differ across the whole model, even under different parents.
        if (!names.insert(nodes[i].name).second)
            return Fail("two nodes are named \"{}\"", nodes[i].name);
        // A top node counts as 1, so a chain of 250 nodes passes and the 251st fails.
        depths.push_back(nodes[i].parent ? depths[*nodes[i].parent] + 1 : 1);
        if (depths.back() > MostDepth)
            return Fail("its nodes are nested more than {} deep", MostDepth);
    }
    for (const MeshData& mesh : meshes)
        if (const auto valid = mesh.Validate(); !valid)
            return Fail("a mesh is damaged: {}", valid.error());
    for (const ModelMaterial& material : materials)
        for (const auto& picture : {material.texture, material.normalTexture})
            if (picture && !IsIndexOf(pictures, *picture))
                return Fail("a material refers to a picture that is not there");
    for (const AnimationClip& clip : clips)
        if (!std::ranges::all_of(clip.tracks, &AnimationTrack::IsValid))
            return Fail("the clip \"{}\" is damaged", clip.clipName);
    return {};
}

} // namespace soma
