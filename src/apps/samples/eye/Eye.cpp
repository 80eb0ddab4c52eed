/*
 * Assembles the cut-away eye that the samples share. Four functions fill one ModelBuilder with
 * materials and named parts, each part pairing surfaces with the materials they wear. Make then
 * finishes the model, fits it, centres the pivots, adds the levels of detail and chooses the
 * opening view. The clips look parts up by these names, so a part renamed here must be renamed
 * there too.
 */
#include "apps/samples/eye/Eye.h"

#include "apps/samples/eye/Globe.h"
#include "apps/samples/eye/Orbit.h"
#include "apps/samples/eye/Tissues.h"
#include "apps/samples/eye/Vessels.h"
#include "apps/samples/modelling/ModelBuilder.h"
#include "engine/core/Threads.h"
#include "engine/import/LevelsOfDetail.h"

namespace soma::samples::eye {
namespace {

constexpr float Matt = 0.2f, Moist = 0.5f, Wet = 0.95f;

// The three ints are materials in the order outer, inner, cut. Swapping two of them still compiles
// and only shows in the picture.
void AddShell(ModelBuilder& builder, std::string name, const Shell& shell, int outer, int inner, int cut) {
    builder.AddPart(std::move(name), {{shell.outer, outer}, {shell.inner, inner}, {shell.cut, cut}});
}

void AddCoats(ModelBuilder& builder) {
    const auto plain = [&](std::uint32_t color) { return builder.AddMaterial(Rgb(color), Matt); };
    const int sclera = builder.AddMaterial({1024, 512}, ScleraColor, 0.65f);
    // C++ does not fix the order in which arguments are evaluated, so the two plain materials may
    // be added in either order. Use the returned numbers and never count on their sequence.
    AddShell(builder, "Sclera", Sclera(), sclera, plain(0xD8C8B8), plain(0xFFFBF0));

    const int pigment = plain(0x3A221C);
    AddShell(builder, "Iris", Iris(), builder.AddMaterial({1024, 192}, IrisColor, 0.35f), pigment,
             builder.AddMaterial({32, 128}, IrisCutColor, Matt));
    const int ciliary = builder.AddMaterial({1024, 64}, CiliaryColor, Moist);
    AddShell(builder, "CiliaryBody", CiliaryBody(), plain(0x7A3530), ciliary,
             builder.AddMaterial({128, 256}, CiliaryCutColor, Matt));
    const int choroid = builder.AddMaterial({1024, 384}, ChoroidColor, Moist);
    AddShell(builder, "Choroid", Choroid(), choroid, choroid, plain(0x8E2630));

    // One material serves the retina's inner face, the macula and the optic disc. All three take
    // their texture coordinates from the same chart of the fundus, so the picture runs on across
    // their edges.
    const int fundus = builder.AddMaterial({1024, 1024}, FundusColor, 0.3f);
    builder.SetGlow(fundus, Rgb(0x5A2A14));
    AddShell(builder, "Retina", Retina(), plain(0xE9A94E), fundus, plain(0xFAD478));
    builder.AddPart("Macula", {{Macula(), fundus}});
    builder.AddPart("OpticDisc", {{OpticDisc(), fundus}});
}

void AddMedia(ModelBuilder& builder) {
    const auto clear = [&](std::uint32_t color, float alpha) {
        return builder.AddMaterial(Rgb(color).WithAlpha(alpha), Wet);
    };
    const int cornea = clear(0xB8E0F8, 0.18f);
    AddShell(builder, "Cornea", Cornea(), cornea, cornea, clear(0xBFE4F5, 0.75f));
    builder.AddPart("Lens", {{Lens(), clear(0xB4E0FA, 0.68f)}});
    builder.AddPart("Zonules", {{Zonules(), builder.AddMaterial(Rgb(0xF4F0E4), Moist)}});
    const Shell vitreous = VitreousBody();
    const int gel = clear(0xB4DEF5, 0.09f);
    // The inner face is left out because the wall of this shell gives it no extent: its points all
    // lie at the origin. The cut therefore reaches from the outer face to the centre.
    builder.AddPart("VitreousBody", {{vitreous.outer, gel}, {vitreous.cut, gel}});
}

void AddVessels(ModelBuilder& builder) {
    const int artery = builder.AddMaterial(Rgb(0xC81E22), Moist), vein = builder.AddMaterial(Rgb(0x3F4FA8), Moist);
    builder.AddPart("RetinalArteries", {{RetinalArteries(), artery}});
    builder.AddPart("RetinalVeins", {{RetinalVeins(), vein}});
    builder.AddPart("AnteriorCiliaryArteries",
                    {{AnteriorCiliaryArteries(), builder.AddMaterial(Rgb(0xD2504A), Moist)}});
    builder.AddPart("PosteriorCiliaryArteries", {{PosteriorCiliaryArteries(), artery}});
    builder.AddPart("VorticoseVeins", {{VorticoseVeins(), vein}});
    builder.AddPart("ScleralVenousSinus", {{ScleralVenousSinus(), vein}});
}

void AddOrbit(ModelBuilder& builder) {
    builder.AddPart("OpticNerve", {{OpticNerve(), builder.AddMaterial({256, 256}, NerveColor, Moist)}});
    // The six muscles share this material, so a change to its colour or glow shows on all of them.
    const int muscle = builder.AddMaterial({512, 512}, MuscleColor, Moist);
    builder.SetGlow(muscle, Rgb(0x300E0C));
    builder.AddPart("SuperiorRectus", {{SuperiorRectus(), muscle}});
    builder.AddPart("InferiorRectus", {{InferiorRectus(), muscle}});
    builder.AddPart("MedialRectus", {{MedialRectus(), muscle}});
    builder.AddPart("LateralRectus", {{LateralRectus(), muscle}});
    builder.AddPart("SuperiorOblique", {{SuperiorOblique(), muscle}});
    builder.AddPart("InferiorOblique", {{InferiorOblique(), muscle}});
    builder.AddPart("Trochlea", {{Trochlea(), builder.AddMaterial(Rgb(0xC3D3D8), Moist)}});
    builder.AddPart("CommonTendinousRing", {{CommonTendinousRing(), builder.AddMaterial(Rgb(0xE9E1D4), Moist)}});
}

} // namespace

Eye Eye::Make() {
    ModelBuilder builder;
    AddCoats(builder);
    AddMedia(builder);
    AddVessels(builder);
    AddOrbit(builder);

    // Finishing consumes the builder, so every part has to be added before this.
    Eye eye{std::move(builder).Finish()};
    eye.fit = FitToView(eye.model).value();
    CentrePivots(eye.model);
    // Once for all the samples that share the meshes.
    Workers::ForEach(eye.model.meshes.size(), [&](std::size_t mesh) { BuildLevelsOfDetail(eye.model.meshes[mesh]); });
    // The pivot is given in the eye's millimetres and turned into model units by the fit, which
    // must therefore be set already.
    eye.view = {.yaw = 38, .pitch = 25, .pivot = eye.fit({2, -1, 0}), .zoom = 0.88f};
    return eye;
}

} // namespace soma::samples::eye
