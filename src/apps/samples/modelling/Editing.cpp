/*
 * Finds, extracts and rigs parts of a model, whose nodes, meshes, materials and pictures refer to
 * each other by index. PartsOf therefore renumbers each reference as it copies, through one Copier
 * per list, while AddBendingBone appends nodes and leaves existing indices valid.
 */
#include "apps/samples/modelling/Editing.h"

#include <map>

namespace soma::samples {
namespace {

/// Copies the items of one list to another, each once.
template <class T>
class Copier {
public:
    Copier(const std::vector<T>& from, std::vector<T>& to) : mFrom(from), mTo(to) {}

    /// Gives the index of the copy.
    int operator()(int index) {
        // The size before the push is the index that the copy will get. If meshes 4, 7 and 4 are
        // asked for, the answers are 0, 1 and 0.
        const auto [entry, isNew] = mCopies.try_emplace(index, mTo.size());
        if (isNew)
            mTo.push_back(mFrom[index]);
        return entry->second;
    }

private:
    const std::vector<T>& mFrom;
    std::vector<T>& mTo;
    std::map<int, int> mCopies;
};

} // namespace

int NodeNamed(const Model& model, std::string_view name) {
    const auto found = std::ranges::find(model.nodes, name, &ModelNode::name);
    if (found == model.nodes.end())
        throw std::invalid_argument(fmt::format("the model has no part \"{}\"", name));
    return static_cast<int>(found - model.nodes.begin());
}

Model PartsOf(const Model& model, std::initializer_list<std::string_view> names) {
    Model parts;
    Copier copyMesh(model.meshes, parts.meshes);
    Copier copyMaterial(model.materials, parts.materials);
    Copier copyPicture(model.pictures, parts.pictures);
    for (const std::string_view name : names) {
        ModelNode& node = parts.nodes.emplace_back(model.nodes[NodeNamed(model, name)]);
        node.mesh = copyMesh(node.mesh.value());
        for (int& material : node.materials)
            material = copyMaterial(material);
    }
    // Done once the nodes are through, so that a material shared by several parts has its texture
    // renumbered only once.
    for (ModelMaterial& material : parts.materials)
        if (material.texture)
            material.texture = copyPicture(*material.texture);
    return parts;
}

int AddBendingBone(Model& model, int part, Vec3 pivot, const std::function<float(Vec3, Vec2)>& share) {
    const int fixed = static_cast<int>(model.nodes.size()), moving = fixed + 1;
    // A copy, because the pushes below may move the nodes and leave a reference dangling.
    const std::string name = model.nodes[part].name;
    model.nodes.push_back({.name = name + "_Fixed", .parent = part});
    model.nodes.push_back({.name = name + "_Moving", .parent = part, .pose = {pivot}});
    model.nodes[part].bones = {fixed, moving};

    MeshData& mesh = model.meshes[*model.nodes[part].mesh];
    // In the order of the part's bones. The fixed one stands at the part's origin; the moving one
    // needs its offset undone, so that the mesh keeps its shape until the bone moves.
    mesh.bindPoses = {Mat4(1), Pose{-pivot}.Matrix()};
    for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        const float weight = Clamp01(share(mesh.positions[vertex], mesh.uvs[vertex]));
        // A share of 0.3 gives weights 0.7 and 0.3. Entries are appended, so the mesh must have no
        // skin yet and needs a texture coordinate for each position.
        mesh.skin.push_back({{0, 1, 0, 0}, {1 - weight, weight, 0, 0}});
    }
    return moving;
}

} // namespace soma::samples
