#pragma once

#include <map>

#include "engine/render/Gl.h"
#include "engine/render/passes/DrawList.h"
#include "engine/render/passes/MeshBuffers.h"

namespace soma {

/// Draws meshes with their materials. It remembers what it has set, as each change of state costs more than a small
/// mesh does.
class SurfacePainter {
public:
    /// Before the first mesh of a view, and again after anything else has drawn.
    void Begin(const View& view, bool invertCulling);
    /// `opacity` multiplies the material's alpha.
    void Draw(const DrawItem& item, const Material& material, float opacity = 1);
    /// Meshes merged in the space of `meshToWorld`, drawn as `like` is drawn.
    void DrawMerged(const MeshBuffers& merged, const Mat4& meshToWorld, const DrawItem& like);

private:
    struct Variant {
        gl::Program program;
        int placement = -1;
        int color = -1;
        int finish = -1;
    };

    void Draw(const MeshBuffers& buffers, const Mat4& meshToWorld, unsigned features, const Material& material,
              float opacity);
    void Select(unsigned features);
    void SetPlacement(const Mat4& meshToWorld);
    void SetLook(const Material& material, float opacity);
    void SetTextures(const Material& material);

    std::map<unsigned, Variant> mVariants;
    const View* mView = nullptr;
    bool mInvertCulling = false;
    std::array<Vec4, 6> mLights;

    Variant* mVariant = nullptr;
    unsigned mFeatures = 0;
    std::optional<Mat4> mMeshToWorld;
    std::optional<Color> mColor;
    std::optional<Vec4> mFinish;
};

/// The same for the opaque items that can be merged and drawn as one, and 0 for one that cannot: a merged copy has
/// positions and normals only, so it cannot stand for textures or vertex colours.
std::uint64_t MergeKeyOf(const DrawItem& item);

/// The share of a picture's width and height that shows when it covers the view. The width is negative under a
/// projection that mirrors.
Vec2 ShareThatCovers(Size picture, const View& view);

} // namespace soma
