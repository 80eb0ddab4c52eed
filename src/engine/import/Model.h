#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"

namespace soma {

/// The stored fields of a `Material`.
struct ModelMaterial {
    Color color;
    float gloss = 0.45f;
    /// Indices of `Model::pictures`.
    std::optional<int> texture, normalTexture;
    Color emission = colors::Black;
    TextureAlpha alpha = TextureAlpha::Ignored;
    bool doubleSided = false;
};

/// A node with a mesh is a part, which the player knows by its name.
struct ModelNode {
    /// Unique in the model, and without "/".
    std::string name;
    /// An earlier node.
    std::optional<int> parent;
    Pose pose;

    std::optional<int> mesh;
    /// One for each sub-mesh.
    std::vector<int> materials;
    /// One node for each bind pose of the mesh.
    std::vector<int> bones;
};

/// Whether a triangle uses each vertex of the mesh: only those are drawn, so only they may frame a model.
std::vector<bool> DrawnVertices(const MeshData& mesh);

/// A model on its way into a bundle, as plain data in the engine's space. Its lists refer to each other by index.
struct Model {
    /// Levels of nodes, counting the top: a template in a bundle holds no more.
    static constexpr int MostDepth = 250;

    std::vector<ModelNode> nodes;
    std::vector<MeshData> meshes;
    std::vector<ModelMaterial> materials;
    /// PNG or JPEG files.
    std::vector<Bytes> pictures;
    /// A track's path is `PathOf` its node.
    std::vector<AnimationClip> clips;

    /// "Body/Arm/Hand"
    std::string PathOf(int node) const;
    /// Of each node.
    std::vector<Mat4> WorldMatrices() const;
    /// Whether the player could read and show it.
    Result<> Validate() const;
};

} // namespace soma
