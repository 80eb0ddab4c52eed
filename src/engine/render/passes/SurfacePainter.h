#pragma once

#include <map>

#include "engine/render/Gl.h"
#include "engine/render/passes/DrawList.h"

namespace soma {

/// Draws meshes with their materials. It remembers what it has set, as each change of state costs more than a small
/// mesh does.
class SurfacePainter {
public:
    /// Before the first mesh of a view, and again after anything else has drawn.
    void Begin(const View& view, bool invertCulling);
    /// `opacity` multiplies the material's alpha.
    void Draw(const DrawItem& item, const Material& material, float opacity = 1);

private:
    struct Variant {
        gl::Program program;
        int placement = -1;
        int color = -1;
        int finish = -1;
    };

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

/// The share of a picture's width and height that shows when it covers the view. The width is negative under a
/// projection that mirrors.
Vec2 ShareThatCovers(Size picture, const View& view);

} // namespace soma
