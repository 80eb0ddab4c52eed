/*
 * Draws small scenes offscreen and compares single pixels with the colours that geometry, blending
 * and lighting should give. Most tests add shapes before the fixture's camera, change one property
 * at a time and look again through At(), which turns a world point into a pixel. At the origin a
 * unit is about 35 pixels wide, so the chosen points lie just inside or outside an edge. Steps
 * within a test build on each other.
 */
#include "engine/render/Highlighter.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTest.h"

namespace soma::test {
namespace {

using namespace colors;
using Drawing = RenderTest;

TEST_F(Drawing, NothingIsMirroredAndNearThingsHideFarOnes) {
    Add(Shape::Cube, Green, {1, 1, 0});
    Add(Shape::Quad, Red, {2, 2, 3});
    Add(Shape::Quad, White).FirstMaterial()->mainTexture = TwoColors();

    // The red quad, 6 units from the camera, has its centre near pixel (114, 94). The cube covers
    // that spot from nearer by and must win although it was added first. Pixel (46, 94) is the
    // same spot mirrored left to right, and has to stay empty.
    const Picture screen = renderer.ReadScreen();
    EXPECT_THAT(screen.GetPixel(114, 94), Looks(Green));
    EXPECT_THAT(screen.GetPixel(70, 60), Looks(Red));
    EXPECT_THAT(screen.GetPixel(90, 60), Looks(Blue));
    EXPECT_THAT(screen.GetPixel(46, 94), Looks(Black));
}

TEST_F(Drawing, BackFacesAreCulledAlsoWhenMirrored) {
    MeshRenderer& quad = Add(Shape::Quad, Red);
    quad.Owner().SetLocalScale({-1, 1, 1});
    // A negative scale reverses the winding of the triangles, so culling has to allow for it or
    // the front would vanish here.
    EXPECT_THAT(At(), Looks(Red));
    renderer.settings.invertCulling = true;
    EXPECT_THAT(At(), Looks(Black));
    renderer.settings.invertCulling = false;
    // The mirroring stays on, so this shows the true back of a mirrored quad.
    quad.Owner().SetEuler({0, 180, 0});
    EXPECT_THAT(At(), Looks(Black));
    quad.FirstMaterial()->doubleSided = true;
    EXPECT_THAT(At(), Looks(Red));
}

TEST_F(Drawing, LightFallsFromTheKeySideOnEveryShapeAtAnyScale) {
    for (const Shape shape : {Shape::Sphere, Shape::Cylinder, Shape::Cone}) {
        SCOPED_TRACE(EnumName(shape));
        SceneObject& object = Add(shape, Grey, {}, Shader::Standard).Owner();
        const Vec3 left{-0.2f, -0.2f, -0.3f}, right{0.2f, -0.2f, -0.3f};
        EXPECT_GT(At(left).r, At(right).r + 0.02f);
        // Mirroring must not carry the bright side along: the normals have to follow the scale for
        // the left to stay brighter.
        object.SetLocalScale({-1, 1, 1});
        EXPECT_GT(At(left).r, At(right).r + 0.02f);
        // Without this the next shape would stand inside this one.
        object.DestroyNow();
    }
}

TEST_F(Drawing, NormalTextureEmissionAndHighlightChangeTheLight) {
    Material& material = *Add(Shape::Quad, Grey, {}, Shader::Standard).FirstMaterial();
    const Color plain = At();
    const auto tilted = [&](Color normal) {
        material.normalTexture = std::make_shared<Texture>(Picture({1, 1}, PixelFormat::RGB24, normal));
        return At().r;
    };
    // A normal is stored as half of itself plus a half, so red 0.15 means x = -0.7, a tilt to the
    // left, and green 0.85 means y = 0.7, a tilt upwards. Both turn the surface towards the light
    // and must be brighter than their opposites. The colour (0.5, 0.5, 1) is the untilted normal
    // and has to match the plain quad.
    EXPECT_GT(tilted({0.15f, 0.5f, 0.85f}), tilted({0.85f, 0.5f, 0.85f}));
    EXPECT_GT(tilted({0.5f, 0.85f, 0.85f}), tilted({0.5f, 0.15f, 0.85f}));
    EXPECT_NEAR(tilted({0.5f, 0.5f, 1}), plain.r, 0.02f);

    material.shader = FindShader("Scanline Highlight/Diffuse Bump").value();
    EXPECT_GT(At().g, At().r + 0.05f);
    material.shader = FindShader("Standard").value();
    material.baseColor = Black;
    material.emission = {0, 0, 0.5f};
    material.gloss = 0;
    for (Light* light : Light::Strongest())
        light->SetEnabled(false);
    // With a black base, no gloss and the lights off, emission is all that is left to see.
    EXPECT_THAT(At(), Looks(Color{0, 0, 0.5f}));
}

TEST_F(Drawing, BlendedThingsGoByOrderThenFromFarToNear) {
    Add(Shape::Quad, Red.WithAlpha(0.5f), {0, 0, -1});
    MeshRenderer& far = Add(Shape::Quad, Blue.WithAlpha(0.5f));
    // The blue quad is farther away and goes first, giving (0, 0, 0.5); half red over it gives
    // (0.5, 0, 0.25). The higher sorting order then overrules distance, so blue goes last and the
    // result is (0.25, 0, 0.5).
    EXPECT_THAT(At(), Looks(Color{0.5f, 0, 0.25f}));
    far.sortingOrder = 1;
    EXPECT_THAT(At(), Looks(Color{0.25f, 0, 0.5f}));
}

TEST_F(Drawing, XrayIsAGhostWithABrightRimInAnyOrder) {
    Add(Shape::Quad, Red, {0, 0, 1});
    MeshRenderer& first = Add(Shape::Sphere, White);
    MeshRenderer& second = Add(Shape::Sphere, White, {0.2f, 0, -0.3f});
    for (MeshRenderer* ghost : {&first, &second})
        ghost->SetMaterial(Builtin::Load<Material>("Materials/Xray"));
    EXPECT_GT(At().r, 0.8f);
    EXPECT_GT(At({-0.47f, 0, 0}).b, At().b);

    const Vec3 overlap{0.42f, 0, 0};
    const Color before = At(overlap);
    // Switching a ghost off and on may change its place among the things to draw, which must not
    // show where both spheres overlap.
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_THAT(At(overlap), Looks(before));
}

TEST_F(Drawing, OutlineSurroundsItsObjectAndFades) {
    auto& outline = Add(Shape::Quad, Red).Owner().Add<Highlighter>();
    const Vec3 beside{0.53f, 0, 0};
    // With a time of 0 the outline is at full strength at once. The quad ends at 0.5, so the point
    // at 0.53 is about a pixel outside it.
    outline.On(Green, 0);
    EXPECT_GT(At(beside).g, 0.8f);
    EXPECT_THAT(At(), Looks(Red));
    outline.Off();
    Frames(4);
    // After Off() the outline fades over frames: about half is left after four, and nothing after
    // eight.
    EXPECT_NEAR(At(beside).g, 0.45f, 0.15f);
    Frames(4);
    EXPECT_THAT(At(beside), Looks(Black));
}

TEST_F(Drawing, LineHasItsWidthColoursAndCapsAndCanLieOverEverything) {
    auto& line = SceneObject::Create().Add<LineRenderer>();
    line.Owner().SetPosition({50, 0, 0});
    // The points are in world space, as the owner's position of 50 must not move them. The doubled
    // first point makes a segment of no length, which must not spoil the cap. The path is 3 units
    // long, so x = 0.5 is 1.5 along it, halfway from red to blue. Half the width is 0.2: y = 0.15
    // is inside and 0.27 outside.
    line.points = {{-1, 0, 0}, {-1, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    line.startWidth = line.endWidth = 0.4f;
    line.colors = Gradient::Between(Red, Blue);
    EXPECT_THAT(At({0.5f, 0.15f, 0}), Looks(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At({0, 0.27f, 0}), Looks(Black));
    EXPECT_THAT(At({-1.12f, 0, 0}), Looks(Red));
    EXPECT_GT(At({1.1f, -0.08f, 0}).b, 0.5f) << "the bend has no gap";

    Add(Shape::Quad, Green, {0, 0, -1});
    EXPECT_THAT(At(), Looks(Green));
    // This shader ignores depth, so the line now covers the quad in front of it.
    line.FirstMaterial()->shader = FindShader("GUI/Text Shader").value();
    EXPECT_EQ(At().g, 0);
}

TEST_F(Drawing, SkinnedMeshAndItsBoundsFollowTheBones) {
    MeshData data = PrimitiveMesh(Shape::Quad)->Data();
    data.skin.assign(data.positions.size(), {{0, 0, 0, 0}, {1, 0, 0, 0}});
    data.bindPoses = {Mat4(1)};
    auto& skinned = SceneObject::Create().Add<SkinnedMeshRenderer>();
    skinned.Owner().SetPosition({0, -1, 0});
    skinned.SetMesh(std::make_shared<Mesh>(data));
    skinned.SetMaterial(std::make_shared<Material>(Shader::Unlit, Red));
    SceneObject& bone = SceneObject::Create();
    skinned.bones = {&bone};
    // The renderer's own position is one unit down, yet the quad shows at the origin: with
    // skinning, the bone alone places the vertices.
    EXPECT_THAT(At(), Looks(Red));

    bone.SetPosition({1, 0, 0});
    EXPECT_THAT(At(), Looks(Black));
    EXPECT_THAT(At({1, 0, 0}), Looks(Red));
    EXPECT_EQ(skinned.WorldBounds().Center(), Vec3(1, 0, 0));
}

TEST_F(Drawing, BackgroundTextureIsCroppedAndColouringWearsThePatchBetweenItsPoints) {
    camera.backgroundTexture = TwoColors();
    EXPECT_THAT(At({-1, 0, 0}), Looks(Red));
    EXPECT_THAT(At({1, 0, 0}), Looks(Blue));

    Material& material = *Add(Shape::Quad, White, {-1, 0, 0}, Shader::Coloring).FirstMaterial();
    material.mainTexture = camera.backgroundTexture;
    material.uvPoints = {Vec3(0.5f, 1, 0), Vec3(0.5f, 0, 0), Vec3(1.5f, 1, 0), Vec3(1.5f, 0, 0)};
    // The four points span x from 0.5 to 1.5, where the background is blue. The quad stands at x =
    // -1, before the red half, so blue here must come from the points and not from what lies
    // behind the quad.
    EXPECT_GT(At({-1, 0, 0}).b, At({-1, 0, 0}).r + 0.4f);
}

TEST_F(Drawing, CaptureHasItsOwnAspectAndStraightAlpha) {
    camera.backgroundColor = Clear;
    Add(Shape::Quad, Red.WithAlpha(0.5f));
    const Picture picture = camera.Capture({400, 100});
    EXPECT_THAT(picture.GetPixel(210, 60), Looks(Red.WithAlpha(0.5f)));
    // A unit is about 29 pixels here, so the quad ends near x = 214. Were the screen's 4:3
    // stretched over the picture, it would reach 243 and cover this pixel. Straight alpha keeps
    // red at 1 beside an alpha of 0.5, where premultiplied red would be 0.5.
    EXPECT_THAT(picture.GetPixel(220, 50), Looks(Clear));
    EXPECT_THAT(At({1, 1, 0}), Looks(Black));
}

TEST_F(Drawing, TargetTextureFollowsItsCameraAndShowsOnTheScreen) {
    auto& second = SceneObject::Create().Add<Camera>();
    // An empty layer mask leaves no object to draw, so the texture holds just the background
    // colour.
    second.layers = 0;
    second.clear = ClearMode::Color;
    second.targetTexture = std::make_shared<RenderTexture>(Size(8, 8));
    Add(Shape::Quad, White).FirstMaterial()->mainTexture = second.targetTexture;
    for (const Color color : {Green, Blue}) {
        second.backgroundColor = color;
        Settle();
        EXPECT_THAT(second.targetTexture->Read().GetPixel(4, 4), Looks(color));
        EXPECT_THAT(At(), Looks(color));
    }
}

TEST_F(Drawing, LevelsOfDetailStayUnderAPixelAndWhatIsOutOfViewIsLeftOut) {
    MeshData data = PrimitiveMesh(Shape::Cube)->Data();
    data.subMeshes = {{{{0, 36, 0}, {0, 18, 0.1f}, {0, 6, 1}}}};
    MeshRenderer& cube = Add(Shape::Cube, Red);
    cube.SetMesh(std::make_shared<Mesh>(data));
    renderer.settings.quality = Quality::Draft;

    // One unit covers 104 pixels at a distance of 1.
    struct Case {
        float z, scale;
        bool levels;
        int triangles;
    };
    // The camera is at z = -3, so z = 25 is 28 units away and a unit is 3.7 pixels. The second
    // level's error of 0.1 is then 0.37 pixels and will do; at scale 2 it is 0.74, and the full
    // cube is drawn. At z = 400 even an error of 1 is 0.26 pixels, leaving 2 triangles. A cube
    // behind the camera or of no size draws none.
    for (const auto [z, scale, levels, triangles] : std::initializer_list<Case>{{6, 1, true, 12},
                                                                                {25, 1, true, 6},
                                                                                {25, 2, true, 12},
                                                                                {400, 1, true, 2},
                                                                                {400, 1, false, 12},
                                                                                {-5, 1, true, 0},
                                                                                {0, 0, true, 0}}) {
        cube.Owner().SetLocalPose({.position = {0, 0, z}, .scale = Vec3(scale)});
        renderer.settings.levelsOfDetail = levels;
        // The counter is a running total, so what one frame drew is the difference.
        const auto before = renderer.Counters().triangles;
        Frames();
        EXPECT_EQ(renderer.Counters().triangles - before, triangles) << "z " << z << ", scale " << scale;
    }
}

} // namespace
} // namespace soma::test
