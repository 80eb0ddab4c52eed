/*
 * Draws meshes through variants of one surface shader. A shader, a material and a mesh give a set
 * of feature bits, and these choose the variant and the fixed state, such as culling and blending.
 * `Begin` has to come before the first draw of a view, since it sets the view and lights and makes
 * the next `Select` send everything again. Each draw then goes through `Select`, `SetPlacement`,
 * `SetLook` and `SetTextures` before the buffers are drawn. `MergeKeyOf` uses the same bits to
 * tell which items may share one draw.
 */
#include "engine/render/passes/SurfacePainter.h"

#include <GLES3/gl3.h>
#include <glm/gtc/color_space.hpp>

#include "engine/render/Fingerprint.h"
#include "engine/render/Light.h"
#include "engine/render/Texture.h"
#include "engine/render/passes/MeshBuffers.h"

namespace soma {
namespace {

// Bit n is named by entry n of `Defines`, so the two must keep the same order. `OnTop` lies past
// the end of that list: it changes the depth test and not the shader.
enum Feature : unsigned {
    Lit = 1 << 0,
    Textured = 1 << 1,
    VertexColors = 1 << 2,
    NormalMap = 1 << 3,
    Cutout = 1 << 4,
    AlphaFromTexture = 1 << 5,
    Blended = 1 << 6,
    TwoSided = 1 << 7,
    Highlight = 1 << 8,
    Xray = 1 << 9,
    Coloring = 1 << 10,
    OnTop = 1 << 11,
};

/// What the shaders call the features, bit by bit.
constexpr std::array Defines{"LIT",     "TEXTURED",  "VERTEX_COLORS", "NORMAL_MAP", "CUTOUT",  "TEXTURE_ALPHA",
                             "BLENDED", "TWO_SIDED", "HIGHLIGHT",     "XRAY",       "COLORING"};

unsigned FeaturesOf(Shader shader) {
    switch (shader) {
    case Shader::Highlight:
        return Lit | Highlight;
    case Shader::Xray:
        return Lit | Xray;
    case Shader::Unlit:
        return 0;
    case Shader::Sprite:
        return TwoSided | AlphaFromTexture;
    case Shader::Overlay:
        return TwoSided | AlphaFromTexture | OnTop;
    case Shader::Coloring:
        return Lit | Coloring;
    default:
        return Lit;
    }
}

unsigned FeaturesOf(const Material& material, const MeshData& mesh) {
    unsigned features = FeaturesOf(material.shader);
    features |= material.IsBlended() ? Blended : 0;
    features |= material.doubleSided ? TwoSided : 0;
    // An x-ray look takes nothing from vertex colours or textures, so those bits stay off.
    if (features & Xray)
        return features;

    features |= mesh.colors.empty() ? 0 : VertexColors;
    // A normal map needs light to show and tangents to be turned by.
    features |= features & Lit && material.normalTexture && !mesh.tangents.empty() ? NormalMap : 0;
    // Both features read the main texture. Dropping them here lets `SetTextures` use the pointer
    // without a test.
    if (!material.mainTexture)
        return features & ~(Coloring | AlphaFromTexture);
    features |= features & Coloring ? 0 : Textured;
    features |= material.alpha == TextureAlpha::Cutout ? Cutout : 0;
    features |= material.alpha == TextureAlpha::Blended ? AlphaFromTexture : 0;
    return features;
}

// `Lit | TwoSided` gives "LIT TWO_SIDED ".
std::string DefinesOf(unsigned features) {
    std::string defines;
    for (std::size_t bit = 0; bit < Defines.size(); ++bit)
        if (features >> bit & 1)
            defines += fmt::format("{} ", Defines[bit]);
    return defines;
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

/// See `uEye` in Surface.frag.
Vec4 EyeFromPixel(const View& view) {
    if (view.IsOrthographic())
        return {};
    const Vec2 focal(view.projection[0][0], view.projection[1][1]);
    return {-2.f / (Vec2(view.size) * focal), (1.f + Vec2(view.projection[2])) / focal};
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

} // namespace

std::uint64_t MergeKeyOf(const DrawItem& item) {
    constexpr unsigned NeedsMore =
        Textured | VertexColors | NormalMap | Cutout | AlphaFromTexture | Blended | Xray | Coloring;
    const unsigned features = FeaturesOf(*item.material, item.mesh->Data());
    // Blended items stay apart too, and a mesh without normals has none to put into the copy.
    if (features & NeedsMore || item.mesh->Data().normals.empty())
        return 0;
    Fingerprint key;
    // A mirrored part has its triangles wound the other way. One copy is drawn with one front
    // face, so mirrored and plain parts must not mix.
    key.Add(item.look, features, glm::determinant(glm::mat3(item.meshToWorld)) < 0);
    // 0 means that an item cannot be merged, so a fingerprint that happens to be 0 becomes 1.
    return std::max<std::uint64_t>(key.Value(), 1);
}

// A picture of 200 by 100 in a view of 100 by 100 has the ratios 0.5 and 1, so half its width
// shows and all its height. An empty picture counts as one pixel wide or high, which avoids a
// division by zero.
Vec2 ShareThatCovers(Size picture, const View& view) {
    const Vec2 ratios = Vec2(view.size) / Vec2(glm::max(picture, 1));
    const Vec2 share = ratios / std::max(ratios.x, ratios.y);
    return {std::copysign(share.x, view.projection[0][0]), share.y};
}

void SurfacePainter::Begin(const View& view, bool invertCulling) {
    // Only the address is kept, so the view must outlive the draws that follow.
    mView = &view;
    mInvertCulling = invertCulling;
    // Without a variant, the next `Select` cannot return early, even if the features are the same
    // as before.
    mVariant = nullptr;
    glCullFace(GL_BACK);

    // Two slots for each light, direction and then colour, so there is room for three lights.
    // Slots left over are zero.
    mLights = {};
    auto slot = mLights.begin();
    // The direction points towards the light, in view space; its w of 0 keeps the view's position
    // out of it. A negative intensity counts as none.
    for (const Light* light : Light::Strongest()) {
        *slot++ = view.worldToView * Vec4(-light->Owner().Forward(), 0);
        *slot++ = Vec4(glm::convertSRGBToLinear(Rgb(light->tint)) * std::max(light->intensity, 0.f), 0);
    }
}

// The features come from the `material` passed in, which need not be the item's own.
void SurfacePainter::Draw(const DrawItem& item, const Material& material, float opacity) {
    Draw(item.mesh->Buffers(item.subMesh, item.level), item.meshToWorld, FeaturesOf(material, item.mesh->Data()),
         material, opacity);
}

// The features are read from the mesh of `like`, not from the copy. This holds for the others
// because items with the same merge key have the same features.
void SurfacePainter::DrawMerged(const MeshBuffers& merged, const Mat4& meshToWorld, const DrawItem& like) {
    Draw(merged, meshToWorld, FeaturesOf(*like.material, like.mesh->Data()), *like.material, 1);
}

void SurfacePainter::Draw(const MeshBuffers& buffers, const Mat4& meshToWorld, unsigned features,
                          const Material& material, float opacity) {
    // This comes first: the setters below write to the program it chooses, and it makes them
    // forget what the last program was given.
    Select(features);
    SetPlacement(meshToWorld);
    SetLook(material, opacity);
    SetTextures(material);

    constexpr unsigned Glassy = Lit | Blended | TwoSided;
    if ((mFeatures & Glassy) != Glassy)
        return buffers.Draw();
    // The far wall of a clear shell goes under the near one.
    glEnable(GL_CULL_FACE);
    // Culling the front faces first leaves the far walls. Ending with `GL_BACK` restores what
    // `Begin` has set.
    for (const GLenum culled : {GL_FRONT, GL_BACK}) {
        glCullFace(culled);
        buffers.Draw();
    }
}

void SurfacePainter::Select(unsigned features) {
    if (mVariant && features == mFeatures)
        return;
    mFeatures = features;
    // The nodes of a map do not move, so the pointer stays good when other variants are added.
    mVariant = &mVariants.try_emplace(features, gl::Program("Surface", DefinesOf(features))).first->second;
    // Uniforms belong to a program, so values sent to another one do not count here.
    mMeshToWorld.reset();
    mColor.reset();
    mFinish.reset();

    constexpr float LinesPerView = 150;
    gl::Program& program = mVariant->program;
    program.Use();
    program.Set("uProjection", mView->projection);
    program.Set("uEye", EyeFromPixel(*mView));
    program.Set("uLights", mLights);
    program.Set("uNormalTexture", 1);
    // The inverse of a whole number of pixels per line: 1080 rows give 7.2, rounded to 7, and 300
    // rows give 2, raised to 4.
    program.Set("uLinesPerPixel", 1 / std::max(std::round(static_cast<float>(mView->size.y) / LinesPerView), 4.f));
    mVariant->placement = program.Location("uPlacement");
    mVariant->color = program.Location("uColor");
    mVariant->finish = program.Location("uFinish");

    Switch(GL_CULL_FACE, !(features & TwoSided));
    Switch(GL_DEPTH_TEST, !(features & OnTop));
    Switch(GL_BLEND, features & Blended);
    // Blended surfaces leave the depth alone, so they do not hide what is drawn behind them later.
    glDepthMask(!(features & Blended));
}

void SurfacePainter::SetPlacement(const Mat4& meshToWorld) {
    // After `Select` has reset it, the remembered matrix is empty and equals none, so the uniform
    // is sent.
    if (std::exchange(mMeshToWorld, meshToWorld) == meshToWorld)
        return;
    const Mat4 toView = mView->worldToView * meshToWorld;
    // In double precision, as determinants get small fast: a scale of 0.001 gives 1e-9.
    const glm::dmat3 linear(toView);
    const double determinant = glm::determinant(linear);
    // Scaled so that normals stay near length 1, whatever the units of the model.
    const glm::mat3 normalRows(glm::inverse(linear) * std::cbrt(std::abs(determinant)));
    const Mat4 rows = glm::transpose(toView);
    const bool mirrored = determinant < 0;
    // Three rows are enough, since the last row of an affine matrix is 0, 0, 0, 1. The spare w of
    // the first normal row tells the shader about mirroring.
    const std::array placement{rows[0],
                               rows[1],
                               rows[2],
                               Vec4(normalRows[0], mirrored ? -1 : 1),
                               Vec4(normalRows[1], 0),
                               Vec4(normalRows[2], 0)};
    mVariant->program.Set(mVariant->placement, placement);
    // Clockwise is the front of a plain mesh in a plain view. A mirrored mesh or inverted culling
    // turns that round, and both together cancel out.
    glFrontFace(mirrored == mInvertCulling ? GL_CW : GL_CCW);
}

void SurfacePainter::SetLook(const Material& material, float opacity) {
    const Color color = material.baseColor.WithAlpha(Clamp01(material.baseColor.a * opacity));
    if (std::exchange(mColor, color) != color)
        mVariant->program.Set(mVariant->color, color);
    // Emission and gloss share one vector, with gloss in w. Only gloss is limited to the range
    // from 0 to 1.
    const Vec4 finish(Rgb(material.emission), Clamp01(material.gloss));
    if (std::exchange(mFinish, finish) != finish)
        mVariant->program.Set(mVariant->finish, finish);
}

void SurfacePainter::SetTextures(const Material& material) {
    // `FeaturesOf` sets this bit only where there is a normal texture. Unit 1 is the one that
    // `Select` gives to `uNormalTexture`.
    if (mFeatures & NormalMap)
        material.normalTexture->Bind(1);
    if (mFeatures & (Textured | Coloring))
        material.mainTexture->Bind(0);
    if (mFeatures & Coloring) {
        // Clip x and y shrink to the part of the picture that shows. With a share of 0.5, a point
        // at the right edge of the view lands at 0.5, so the view spans the middle half of the
        // picture.
        const Vec4 share(ShareThatCovers(material.mainTexture->GetSize(), *mView), 1, 1);
        std::array<Vec4, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i)
            corners[i] = mView->worldToClip * Vec4(material.uvPoints[i], 1) * share;
        mVariant->program.Set("uCorners", corners);
    }
}

} // namespace soma
