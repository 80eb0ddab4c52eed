/*
 * Casts rays at colliders in a scene and checks which object is hit, where, and whether each
 * change to the scene shows in the next cast. The default ray starts at the origin and runs along
 * +z, so objects on that axis are hit in the order of their z, and a shift of 5 along x takes one
 * out of the way. Hit reduces a cast to the name of the object found, or "nothing". The later
 * tests check the geometry itself, compare the two ways MeshTree finds a triangle, and count the
 * contacts of a trigger from frame to frame.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/MeshTree.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace soma {
namespace {

using test::Near;

class PhysicsTest : public test::EngineTest {
protected:
    // The collider gets no mesh of its own and so takes the shape of the renderer's. The cube
    // reaches 0.5 from its centre to each side.
    static SceneObject& Cube(std::string name, Vec3 position) {
        SceneObject& cube = SceneObject::Create(std::move(name));
        cube.SetPosition(position);
        cube.Add<MeshRenderer>().SetMesh(PrimitiveMesh(Shape::Cube));
        cube.Add<MeshCollider>();
        return cube;
    }

    static std::string Hit(float reach = 100, LayerMask layers = AllLayers) {
        const auto hit = Physics::Raycast({}, reach, layers);
        return hit ? hit->object->Name() : "nothing";
    }
};

TEST_F(PhysicsTest, TheNearestColliderThatIsThereIsHit) {
    Cube("far", {0, 0, 9});
    SceneObject& near = Cube("near", {0, 0, 3});
    EXPECT_EQ(Hit(), "near");
    // The near cube's front lies at 3 - 0.5 = 2.5, beyond a reach of 2.
    EXPECT_EQ(Hit(2), "nothing");
    EXPECT_EQ(Physics::RaycastAll({}).size(), 2u);

    near.SetLayer(layers::UI);
    // The mask 1 holds layer 0 alone, which the near cube has just left. The casts below use all
    // layers again, so its layer no longer hides it.
    EXPECT_EQ(Hit(100, 1), "far");
    near.Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(Hit(), "far");
    near.Get<Collider>()->SetEnabled(true);
    near.SetLocalScale(0);
    EXPECT_EQ(Hit(), "far");
    // A shape scaled to nothing has empty bounds, not a point that a ray could still touch.
    EXPECT_TRUE(near.Get<Collider>()->WorldBounds().IsEmpty());
    near.SetLocalPose({.position = {0, 0, 20}});
    EXPECT_EQ(Hit(), "far");
}

TEST_F(PhysicsTest, KeptBoundsFollowEveryChangeThatMovesAShape) {
    SceneObject& near = Cube("near", {0, 0, 3});
    Cube("far", {0, 0, 9});
    auto& box = SceneObject::Create("box").Add<BoxCollider>();
    box.Owner().SetPosition({0, 0, 6});
    // Beside the ray at first. Once the centre is set to zero, the box lies between the two cubes,
    // at z = 6.
    box.center = {5, 0, 0};
    SceneObject& parent = SceneObject::Create("parent");
    // Gives a new cube mesh whose points are shifted by 5 along x, so the ray misses it although
    // its object has not moved.
    const auto aside = [] {
        MeshData data = PrimitiveMesh(Shape::Cube)->Data();
        for (Vec3& position : data.positions)
            position.x += 5;
        return std::make_shared<Mesh>(std::move(data));
    };
    const std::shared_ptr<Mesh> drawnAside = aside();
    const std::shared_ptr<Mesh> inPlace = near.Get<MeshRenderer>()->SharedMesh();

    // The changes build on one another and must keep their order: each starts from the scene that
    // the one before left. Expecting "far" means the near cube is off the ray or out of play. Some
    // steps bypass the collider altogether, such as a plain assignment to the box's field or new
    // data for a mesh that the renderer already holds.
    const std::tuple<const char*, std::function<void()>, const char*> changes[] = {
        {"moved", [&] { near.SetPosition({5, 0, 3}); }, "far"},
        {"a box's field", [&] { box.center = {}; }, "box"},
        {"the box's field again", [&] { box.center = {5, 0, 0}; }, "far"},
        {"moved back", [&] { near.SetPosition({0, 0, 3}); }, "near"},
        {"its parent moved", [&] { near.SetParent(&parent), parent.SetPosition({5, 0, 0}); }, "far"},
        {"its parent back", [&] { parent.SetPosition({}); }, "near"},
        {"the renderer's mesh", [&] { near.Get<MeshRenderer>()->SetMesh(drawnAside); }, "far"},
        {"another part", [&] { Cube("elsewhere", {50, 0, 0}); }, "far"},
        {"the renderer's mesh back", [&] { near.Get<MeshRenderer>()->SetMesh(inPlace); }, "near"},
        {"the renderer's mesh again", [&] { near.Get<MeshRenderer>()->SetMesh(drawnAside); }, "far"},
        {"that mesh's data", [&] { drawnAside->SetData(PrimitiveMesh(Shape::Cube)->Data()); }, "near"},
        {"the collider's own mesh", [&] { near.Get<MeshCollider>()->SetMesh(aside()); }, "far"},
        {"no own mesh", [&] { near.Get<MeshCollider>()->SetMesh(nullptr); }, "near"},
        {"layer", [&] { near.SetLayer(layers::UI); }, "far"},
        {"layer back", [&] { near.SetLayer(0); }, "near"},
        {"inactive", [&] { near.SetActive(false); }, "far"},
        {"active", [&] { near.SetActive(true); }, "near"},
        {"scale zero", [&] { near.SetLocalScale(0); }, "far"},
    };
    // Casts once before the first change, so that the bounds are already worked out and a stale
    // copy would show.
    EXPECT_EQ(Hit(100, 1), "near");
    for (const auto& [name, change, hit] : changes) {
        SCOPED_TRACE(name);
        change();
        // The mask 1 is what lets the change of layer take the near cube out.
        EXPECT_EQ(Hit(100, 1), hit);
    }
}

TEST_F(PhysicsTest, EveryShapeGivesPointAndNormalInTheWorld) {
    SceneObject& mesh = Cube("mesh", {});
    SceneObject& box = SceneObject::Create().Add<BoxCollider>().Owner();
    SceneObject& sphere = SceneObject::Create().Add<SphereCollider>().Owner();
    for (SceneObject* object : {&mesh, &box, &sphere}) {
        // The quarter turn about y lays the length of 4 along z and the 2 along x. The front is
        // then at 10 - 4 / 2 = 8, and the world bounds measure 2, 1 and 4.
        object->SetLocalPose({{0, 0, 10}, FromEuler({0, 90, 0}), {4, 1, 2}});
        const auto hit = object->Get<Collider>()->Raycast({});
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, Near(Vec3(0, 0, 8)));
        EXPECT_THAT(hit->normal, Near(Vec3(0, 0, -1)));
        EXPECT_THAT(object->Get<Collider>()->WorldBounds().Extent(), Near(Vec3(2, 1, 4)));
        // Just past the turned shape's half width of 1. If the turn were ignored, the half width
        // would be 2 and the ray would hit.
        EXPECT_FALSE(object->Get<Collider>()->Raycast({.origin = {1.1f, 0, 0}}));
    }
}

TEST_F(PhysicsTest, AScanAgreesWithATreeAndSlipsThroughNoCornerOrEdge) {
    for (const Shape shape : {Shape::Cube, Shape::Sphere}) {
        const auto mesh = PrimitiveMesh(shape);
        const MeshTree tree(*mesh);
        int ray = 0;
        // From the front onto each corner, where several triangles meet. Both shapes are convex.
        for (const Vec3& corner : mesh->Data().positions) {
            SCOPED_TRACE(++ray);
            // Three times as far out as the corner, with a small shift that differs for each ray,
            // so that corners are met at varied slants.
            const Vec3 origin = 3.f * corner + 0.1f * Vec3(std::sin(ray), std::cos(ray), 0);
            const auto hit = MeshTree::Scan(*mesh, {origin, glm::normalize(corner - origin)}, 100);
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, glm::distance(origin, corner), 1e-4f);
        }
        // From all around at the middle, which a ray meets at all sorts of places, and beside the mesh.
        for (; ray < 400; ++ray) {
            SCOPED_TRACE(ray);
            const float turn = static_cast<float>(ray);
            const Vec3 origin = 3.f * Vec3(std::cos(turn), std::sin(0.7f * turn), std::sin(turn));
            // Odd rays aim at the middle and even ones at a point above the mesh, so hits and
            // misses are both compared. The origins lie at least 3 from the middle, outside the
            // mesh.
            const Ray towards{origin, glm::normalize((ray % 2 ? Vec3() : Vec3(0, 2, 0)) - origin)};
            const auto scanned = MeshTree::Scan(*mesh, towards, 100);
            const auto traced = tree.Intersect(towards, 100);
            ASSERT_EQ(scanned.has_value(), traced.has_value());
            if (scanned) {
                EXPECT_NEAR(scanned->distance, traced->distance, 1e-4f);
                // Both normals are brought to length 1 first, so the product compares direction
                // alone.
                EXPECT_NEAR(glm::dot(glm::normalize(scanned->normal), glm::normalize(traced->normal)), 1, 1e-3f);
            }
        }
        // The cube's front is 4.5 away from here, so a reach of 4 must find nothing.
        EXPECT_FALSE(MeshTree::Scan(*mesh, {{0, 0, -5}}, 4));
    }
    // Through the diagonal that a face's two triangles share.
    const auto straight = MeshTree::Scan(*PrimitiveMesh(Shape::Cube), {{0, 0, -5}}, 100);
    ASSERT_TRUE(straight);
    EXPECT_NEAR(straight->distance, 4.5f, 1e-5f);
}

TEST_F(PhysicsTest, ATriggerReportsEachNewContactOnce) {
    Collider& trigger = SceneObject::Create().Add<SphereCollider>();
    trigger.SetTrigger(true);
    int contacts = 0;
    trigger.OnTriggerEnter = [&] { ++contacts; };
    SceneObject& visitor = Cube("visitor", {});
    // Outside, entering, still inside, outside, entering again: two contacts. At 0.5 the cube
    // spans 0 to 1 along x and already overlaps the sphere around the origin, so the move on to 0
    // must not count anew.
    for (const float x : {5.f, 0.5f, 0.f, 5.f, 0.f}) {
        visitor.SetPosition({x, 0, 0});
        // Lets a frame pass at each position; without it the trigger would not see the places in
        // between.
        Frames();
    }
    EXPECT_EQ(contacts, 2);
}

} // namespace
} // namespace soma
