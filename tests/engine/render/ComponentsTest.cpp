/*
 * Checks camera conversions, the choice of main camera, a renderer's ownership of its materials,
 * and mesh validation and reshading. The component tests build scene objects on the engine fixture
 * and query them directly, without reading a picture. The mesh tests work on copies of the
 * built-in quad's data.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace soma::test {
namespace {

using RenderComponents = EngineTest;

TEST_F(RenderComponents, ScreenAndWorldPointsRoundTripUnderEveryProjection) {
    auto& camera = SceneObject::Create().Add<Camera>();
    camera.fieldOfView = 90;
    // With 45 degrees to either side, the view reaches 2 units up at depth 2, so y = 2 lands on
    // the top edge, 720. That is 180 pixels per unit, which puts x = 1 at 640 + 180 = 820. The
    // third number is the depth.
    EXPECT_THAT(camera.WorldToScreenPoint({1, 2, 2}), Near(Vec3(820, 720, 2)));

    camera.Owner().SetLocalPose({{3, 1, -4}, FromEuler({20, -30, 10}), Vec3(7)});
    // The steps pile up, as nothing resets the camera between them: the orthographic and custom
    // cases still have the shifted viewport.
    const std::function<void()> projections[] = {
        [] {},
        [&] { camera.viewport = {{0.5f, 0.25f}, {1, 1}}; },
        [&] { camera.orthographic = true; },
        [&] { camera.customProjection = glm::frustum(-0.1f, 0.2f, -0.05f, 0.1f, 0.1f, 100.f); },
    };
    const Vec3 point{0.5f, -1, 2};
    for (const auto& project : projections) {
        project();
        const Vec3 onScreen = camera.WorldToScreenPoint(point);
        EXPECT_THAT(camera.ScreenToWorldPoint(onScreen), Near(point));
        const Ray ray = camera.ScreenPointToRay(onScreen);
        // Measuring from the ray's own origin makes this hold wherever a projection starts its
        // rays, but the direction must have length one.
        EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), Near(point));
    }
}

TEST_F(RenderComponents, MainCameraIsRememberedWhileDisabled) {
    const auto add = [] {
        SceneObject& object = SceneObject::Create();
        object.SetTag("MainCamera");
        return &object.Add<Camera>();
    };
    SceneObject::Create().Add<Camera>();
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = add();
    first->Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
    Camera* second = add();
    EXPECT_EQ(Camera::Main(), second);
}

TEST_F(RenderComponents, OwnMaterialsAreCopiedOnceAndSurviveASwap) {
    const auto shared = std::make_shared<Material>(Shader::Standard, colors::Red);
    auto& renderer = SceneObject::Create().Add<MeshRenderer>();
    renderer.SetMaterials({shared, shared});
    const MaterialList own = renderer.Materials();
    // Both slots were given one material, yet each got its own copy, so yellow reaches neither the
    // shared material nor slot 1.
    own[0]->baseColor = colors::Yellow;
    EXPECT_EQ(shared->baseColor, colors::Red);
    EXPECT_EQ(own[1]->baseColor, colors::Red);

    renderer.SetMaterial(shared);
    renderer.SetMaterials(own);
    EXPECT_EQ(renderer.Materials(), own);

    const auto& copy = *Instantiate(renderer.Owner()).Get<MeshRenderer>();
    own[0]->baseColor = colors::Blue;
    EXPECT_EQ(copy.SharedMaterials()[0]->baseColor, colors::Yellow);
}

TEST(MeshData, ValidationRefusesWhatDrawingWouldTripOver) {
    const MeshData& good = PrimitiveMesh(Shape::Quad)->Data();
    EXPECT_TRUE(good.Validate());
    // Index 4 is one past the quad's four vertices. A first index of UINT32_MAX - 2 plus the
    // level's 6 indices wraps round to 3 in 32 bits, so a plain sum would pass as in range. The
    // skin names bone 0 without adding a bind pose.
    const std::function<void(MeshData&)> faults[] = {
        [](MeshData& mesh) { mesh.indices[0] = 4; },
        [](MeshData& mesh) { mesh.uvs.pop_back(); },
        [](MeshData& mesh) { mesh.positions[1].y = NAN; },
        [](MeshData& mesh) { mesh.subMeshes[0].levels.clear(); },
        [](MeshData& mesh) { mesh.subMeshes[0].levels[0].firstIndex = UINT32_MAX - 2; },
        [](MeshData& mesh) { mesh.skin.assign(4, {{0, 0, 0, 0}, {1, 0, 0, 0}}); },
    };
    for (const auto& spoil : faults) {
        MeshData mesh = good;
        spoil(mesh);
        EXPECT_FALSE(mesh.Validate()) << "fault " << &spoil - faults;
    }
}

TEST(MeshData, ACoarseLevelIsShadedByItsOwnFacesWhereItIsDrawn) {
    MeshData mesh = PrimitiveMesh(Shape::Quad)->Data();
    const std::vector<PackedDirection> flat = mesh.normals;
    // The normals of ridges that a coarse level spans, and one of a vertex that it leaves out.
    const PackedDirection ridge(Vec3(1, 0, 1));
    mesh.normals.assign(mesh.positions.size(), ridge);
    mesh.positions.emplace_back(5, 5, 5);
    mesh.normals.push_back(ridge);
    // The level starts at index 0 and takes 6 indices, which is the whole quad. Its four vertices
    // get the normals of their faces back, while the added fifth, which no index names, keeps the
    // ridge normal.
    const std::vector<PackedDirection> shaded = mesh.LevelNormals({0, 6, 0.1f});
    EXPECT_EQ(std::vector(shaded.begin(), shaded.end() - 1), flat);
    EXPECT_EQ(shaded.back(), ridge);
}

} // namespace
} // namespace soma::test
