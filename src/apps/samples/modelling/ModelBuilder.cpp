/*
 * Builds a Model from surfaces and painted textures, linking nodes, meshes, materials and pictures
 * by their index. Materials come first, since the pieces given to AddPart name them by number.
 */
#include "apps/samples/modelling/ModelBuilder.h"

namespace soma::samples {

int ModelBuilder::AddMaterial(Color color, float gloss) {
    mModel.materials.push_back({color, gloss});
    return static_cast<int>(mModel.materials.size()) - 1;
}

int ModelBuilder::AddMaterial(Size size, const Painter& painter, float gloss) {
    const int material = AddMaterial(colors::White, gloss);
    // The size before the push below is the index of the new picture.
    mModel.materials[material].texture = mModel.pictures.size();
    mModel.pictures.push_back(Paint(size, painter).EncodeJpeg(96).value());
    return material;
}

void ModelBuilder::AddPart(std::string name, const std::vector<Piece>& pieces) {
    ModelNode node{.name = std::move(name), .mesh = mModel.meshes.size()};
    MeshData mesh;
    Surface whole;
    for (const auto& [surface, material] : pieces) {
        // Notes the range before the surface is added: pieces of 300 and 120 indices give (0, 300)
        // and (300, 120). Sub-meshes and the node's materials stay in the same order.
        mesh.subMeshes.emplace_back().levels.emplace_back(whole.indices.size(), surface.indices.size());
        node.materials.push_back(material);
        whole.Add(surface);
    }
    mesh.positions = std::move(whole.positions);
    mesh.normals.assign(whole.normals.begin(), whole.normals.end());
    mesh.uvs = std::move(whole.uvs);
    mesh.indices = std::move(whole.indices);
    mModel.meshes.push_back(std::move(mesh));
    mModel.nodes.push_back(std::move(node));
}

} // namespace soma::samples
