/*
 * Checks when the renderer draws again and how much work that takes, using its running counters
 * next to the pictures themselves. The tests let the picture settle, make a change, run frames and
 * compare counters: a visible change must cause drawing, and a still scene must cause none. Others
 * check that overlays and later cameras reuse the finished model, that merged drafts match
 * part-by-part ones, and that edges and resizing come out right.
 */
#include "engine/render/Drawables.h"
#include "engine/render/Highlighter.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTest.h"
#include "support/Pictures.h"

namespace soma::test {
namespace {

using namespace colors;
using Redrawing = RenderTest;

TEST_F(Redrawing, EveryVisibleChangeRedrawsAndThenNothingDoes) {
    MeshRenderer& cube = Add(Shape::Cube, Red, {}, Shader::Standard);
    Material& material = *cube.FirstMaterial();
    const auto mesh = std::make_shared<Mesh>(PrimitiveMesh(Shape::Cone)->Data());
    const auto other = std::make_shared<Material>(Shader::Standard, Blue);
    // The order matters, as each change acts on what the earlier ones left: "pixels" edits the
    // texture set by "texture", "vertices" the mesh set by "mesh", and "its colour" the material
    // set by "material". "layer" moves the cube to layer 8 while the camera sees just bit 0, and
    // "layer by name" brings it back. Switching the camera off comes last, since later changes
    // could not be seen.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"pose", [&] { cube.Owner().SetPosition({0.1f, 0, 0}); }},
        {"parent's pose",
         [&] { cube.Owner().SetParent(&SceneObject::Create()), cube.Owner().Parent()->SetLocalScale(2); }},
        {"colour", [&] { material.baseColor = Yellow; }},
        {"texture", [&] { material.mainTexture = TwoColors(); }},
        {"pixels", [&] { material.mainTexture->EditPixels().SetPixel(0, 0, Green); }},
        {"mesh", [&] { cube.SetMesh(mesh); }},
        {"vertices", [&] { mesh->SetData(PrimitiveMesh(Shape::Sphere)->Data()); }},
        {"outline", [&] { cube.Owner().Add<Highlighter>().On(Green); }},
        {"light", [&] { Light::Strongest()[0]->intensity = 0.6f; }},
        {"lens", [&] { camera.fieldOfView = 40; }},
        {"background", [&] { camera.clear = ClearMode::Gradient, camera.backgroundColor = Blue; }},
        {"material", [&] { cube.SetMaterial(other); }},
        {"its colour", [&] { other->baseColor = Green; }},
        {"layer", [&] { cube.Owner().SetLayer(8), camera.layers = 1; }},
        {"layer by name", [&] { ASSERT_TRUE(Fields(cube.Owner()).Read(Json::Parse(R"({"layer":0})").value())); }},
        {"camera", [&] { camera.SetEnabled(false); }},
    };
    Settle();
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        const Picture before = renderer.ReadScreen();
        change();
        // One frame has to be enough to notice the change. Settling comes afterwards, because a
        // picture may take further frames to finish.
        Frames();
        EXPECT_TRUE(app.HasDrawn());
        Settle();
        const RenderCounters settled = renderer.Counters();
        Frames(10);
        // This proves the change could be seen at all; the two counters then prove that ten idle
        // frames drew nothing.
        EXPECT_FALSE(renderer.ReadScreen() == before);
        EXPECT_EQ(renderer.Counters().screens, settled.screens);
        EXPECT_EQ(renderer.Counters().pictures, settled.pictures);
    }
}

TEST_F(Redrawing, AnOverlayOrALaterCameraDoesNotRedrawTheModel) {
    struct Overlay : IScreenOverlay {
        // Reports a change once and resets the flag, so three frames after setting it may call
        // Draw() just once.
        bool Prepare(Size) override { return std::exchange(changed, false); }
        void Draw(Size) override { ++draws; }
        bool changed = false;
        int draws = 0;
    } overlay;
    renderer.SetOverlay(&overlay);
    Add(Shape::Cube, Red);
    camera.layers = 1;
    // As a child of the main camera it shares its view. It draws later because of its higher
    // depth, and clears depth but not colour, so the main camera's picture stays beneath.
    auto& top = SceneObject::Create("Top", &camera.Owner()).Add<Camera>();
    top.clear = ClearMode::Depth;
    top.layers = 1 << 8;
    top.depth = 1;
    Settle();

    const auto pictures = renderer.Counters().pictures;
    overlay.draws = 0;
    overlay.changed = true;
    Frames(3);
    EXPECT_EQ(overlay.draws, 1);
    EXPECT_EQ(renderer.Counters().pictures, pictures);

    const auto meshes = renderer.Counters().meshes;
    // The quad lies 5 units behind the cube but shows over it, as the depth was cleared before its
    // camera drew. One more mesh in the count means that the cube was not drawn again, and half
    // blue over red gives (0.5, 0, 0.5).
    Add(Shape::Quad, Blue.WithAlpha(0.5f), {0, 0, 5}).Owner().SetLayer(8);
    Frames();
    EXPECT_EQ(renderer.Counters().meshes, meshes + 1);
    EXPECT_THAT(At(), Looks(Color{0.5f, 0, 0.5f}));
    // The overlay is a local, so the renderer must let go of its address before the test returns.
    renderer.SetOverlay(nullptr);
}

TEST_F(Redrawing, ADraftDrawsPartsThatLookAlikeAtOnceAndShowsEveryChangeToThem) {
    renderer.settings.quality = Quality::Draft;
    SceneObject& model = SceneObject::Create("Model");
    const auto red = std::make_shared<Material>(Shader::Standard, Red);
    std::vector<MeshRenderer*> parts;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 8; ++column) {
            // Forty cubes in a grid centred on the origin, 0.3 apart and 0.2 wide, so that they do
            // not touch.
            MeshRenderer& part = Add(Shape::Cube, Red, Vec3(column - 3.5f, row - 2.f, 0) * 0.3f);
            part.Owner().SetLocalScale(0.2f);
            part.Owner().SetParent(&model);
            // Add() gives each cube a material of its own; one shared material makes them look
            // alike.
            part.SetMaterial(red);
            parts.push_back(&part);
        }
    }
    // Its texture keeps it out of the merged copies.
    MeshRenderer& textured = Add(Shape::Sphere, White, {0, 0, -0.5f}, Shader::Standard);
    textured.FirstMaterial()->mainTexture = TwoColors();
    textured.Owner().SetParent(&model);
    // Takes the reference picture with levels of detail off, then turns them on again for the
    // frames that follow.
    const auto partByPart = [&] {
        renderer.settings.levelsOfDetail = false;
        const Picture picture = renderer.ReadScreen();
        renderer.settings.levelsOfDetail = true;
        return picture;
    };

    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a part moved", [&] { parts[3]->Owner().SetPosition({0.2f, 0.5f, -0.3f}); }},
        {"a part turned", [&] { parts[4]->Owner().SetEuler({30, 0, 45}); }},
        {"a part hidden", [&] { parts[9]->Owner().SetActive(false); }},
        {"a part's colour", [&] { parts[17]->SetMaterial(std::make_shared<Material>(Shader::Standard, Blue)); }},
        {"a part's mesh", [&] { parts[25]->SetMesh(PrimitiveMesh(Shape::Sphere)); }},
        {"a part's vertices", [&] { parts[26]->SetMesh(std::make_shared<Mesh>(PrimitiveMesh(Shape::Cone)->Data())); }},
        {"a part shown again", [&] { parts[9]->Owner().SetActive(true); }},
    };
    // Kept across all the changes, so that each frame has a new pose; a model that held still
    // would not be drawn, and the counters would not move.
    float angle = 0;
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // The model turns as a whole. What changed is drawn part by part at first and merged once it holds still.
        RenderCounters before, after;
        // The counters of the third frame are the ones kept, by which time the changed part must
        // be merged again.
        for (int frame = 0; frame < 3; ++frame) {
            model.SetEuler({10, angle += 7, 0});
            before = renderer.Counters();
            Frames();
            after = renderer.Counters();
        }
        const auto isShown = [](const MeshRenderer* part) { return part->Owner().IsActive(); };
        // Merged parts still count as meshes: 40 cubes and the textured sphere make 41, or 40
        // while part 9 is hidden. It is the number of draws that must stay small.
        EXPECT_EQ(after.meshes - before.meshes, 1 + std::ranges::count_if(parts, isShown));
        EXPECT_LE(after.draws - before.draws, 6);
        EXPECT_LT(ChangedShare(renderer.ReadScreen(), partByPart()), 0.002f);
    }
}

TEST_F(Redrawing, DraftsAndFinePicturesBothHaveSmoothEdges) {
    Add(Shape::Quad, White).Owner().SetEuler({0, 0, 20});
    // A draft is smoothed only where something was drawn, which must be found within the camera's viewport.
    const std::pair<const char*, Rect> viewports[] = {{"whole", {{0, 0}, {1, 1}}},
                                                      {"top right", {{0.5f, 0.5f}, {1, 1}}}};
    for (const auto& [name, viewport] : viewports) {
        camera.viewport = viewport;
        for (const Quality quality : {Quality::Draft, Quality::Fine}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, quality == Quality::Draft ? "draft" : "fine"));
            renderer.settings.quality = quality;
            const Picture screen = renderer.ReadScreen();
            const Rect pixels = camera.PixelRect();
            // Counts the pixels that are neither white nor black. Hard edges would leave none,
            // while the slanted outline crosses many pixels partly and gives well over 30 when
            // smoothed, even in the quarter-sized viewport.
            int between = 0;
            for (int y = static_cast<int>(pixels.min.y); y < static_cast<int>(pixels.max.y); ++y)
                for (int x = static_cast<int>(pixels.min.x); x < static_cast<int>(pixels.max.x); ++x)
                    between += screen.GetPixel(x, y).r > 0.12f && screen.GetPixel(x, y).r < 0.88f;
            EXPECT_GT(between, 30);
        }
    }
}

TEST_F(Redrawing, PictureFollowsTheScreenSizeAndTheViewport) {
    Add(Shape::Cube, Red);
    Settle();
    Application::Resize({200, 300});
    camera.viewport = {{0.5f, 0.5f}, {1, 1}};
    // The new size need not hold at once, so frames run until the renderer reports it.
    ASSERT_TRUE(RunUntil([&] { return renderer.ScreenSize() == Size(200, 300); }));
    // The viewport now covers x from 100 to 200 and y from 150 to 300. Its centre (150, 225) shows
    // the cube, and its lowest left pixel (100, 150) the background.
    EXPECT_THAT(renderer.ReadScreen().GetPixel(150, 225), Looks(Red));
    EXPECT_THAT(renderer.ReadScreen().GetPixel(100, 150), Looks(Black));
}

} // namespace
} // namespace soma::test
