/*
 * Checks which events come of taps, drags and rays over cubes, a panel and empty space. Watch and
 * the notes of the ray test write events as short texts into one shared list. Take empties that
 * list, so a check sees only what has happened since the one before it.
 */
#include "display/objects/InteractiveObjectControlBase.h"
#include "display/raycast/KeyRayCast.h"
#include "display/raycast/RaycastUtil.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Primitives.h"
#include "support/ClickTest.h"
#include "support/Near.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RayCastTest : public ClickTest {
protected:
    static SceneObject& AddCube(std::string name, Vec3 position = {}) {
        SceneObject& cube = SceneObject::Create(std::move(name));
        cube.SetPosition(position);
        cube.Add<MeshCollider>().SetMesh(PrimitiveMesh(Shape::Cube));
        return cube;
    }

    void Watch(RayCast& caster) {
        const auto note = [this](std::string event) {
            // An event without an object is written without a name, so "up" alone means that
            // nothing was hit.
            return [this, event](SceneObject* hit) { events.push_back(event + (hit ? " " + hit->Name() : "")); };
        };
        caster.ClickDownEvent.Add(note("down"));
        caster.ClickUpEvent.Add(note("up"));
        caster.ClickEvent.Add(note("click"));
    }

    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

TEST_F(RayCastTest, TellsClicksFromDragsAndFromTheUI) {
    AddCube("A");
    AddPanel();
    RayCast caster;
    Watch(caster);
    Orbit().Lock();

    hand.Tap(Center);
    EXPECT_THAT(Take(), ElementsAre("down A", "up A", "click A"));
    hand.Drag(Center, Center + Vec2(5, 0), 2);
    // Press and release hit the same cube, yet five pixels of movement make it a drag, and no
    // click follows.
    EXPECT_THAT(Take(), ElementsAre("down A", "up A"));
    hand.Tap(EmptySpace);
    // A press on nothing is not reported, but its release and click are, without an object.
    EXPECT_THAT(Take(), ElementsAre("up", "click"));
    hand.Tap(OnPanel);
    EXPECT_THAT(Take(), IsEmpty());
    hand.Drag(Center, OnPanel, 3);
    // The release is over the panel, so it names no object, and it makes no click.
    EXPECT_THAT(Take(), ElementsAre("down A", "up"));
}

TEST_F(RayCastTest, ACtrlClickReportsItsPlaceAndNoClick) {
    // Has the caster's OnUpdate called in every frame, as a component of the scene.
    struct Ticker : Component {
        KeyRayCast caster;
        void Update() override { caster.OnUpdate(); }
    };
    AddCube("A");
    KeyRayCast& caster = SceneObject::Create().Add<Ticker>().caster;
    Watch(caster);
    std::vector<std::optional<RayHitClass>> hits;
    // The hit is copied, so that it can be looked at after the call. A null pointer, for a click
    // on nothing, becomes an empty entry.
    caster.KeyClickEvent.Add([&](const RayHitClass* hit) { hits.push_back(hit ? std::optional(*hit) : std::nullopt); });

    hand.SetKey(Key::RightControl, true);
    hand.Tap(Center);
    hand.Tap(EmptySpace);
    hand.Drag(Center, Center + Vec2(5, 0), 2);
    EXPECT_THAT(Take(), IsEmpty());
    // The two taps are reported and the drag is not.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].value().HitTrans->Name(), "A");
    // The cube reaches 0.5 from the origin, so the middle of the face that was hit lies half a
    // normal away.
    EXPECT_THAT(hits[0]->Position, Near(hits[0]->Normal * 0.5f, 0.1f));
    EXPECT_FALSE(hits[1]);

    hand.SetKey(Key::RightControl, false);
    hand.Tap(Center);
    EXPECT_THAT(Take(), ElementsAre("down A", "up A", "click A"));
    EXPECT_EQ(hits.size(), 2u);
}

TEST_F(RayCastTest, FollowsTheColliderUnderARay) {
    AddCube("A");
    AddCube("B", {2, 0, 0});
    RaycastUtil util;
    const auto note = [this](std::string event) {
        return [this, event](Collider& collider) { events.push_back(event + collider.Owner().Name()); };
    };
    util.OnRaycastEnter.Add(note("+"));
    util.OnRaycastStay.Add(note("="));
    util.OnRaycastExit.Add(note("-"));
    const auto sweep = [&](std::vector<float> places) {
        for (const float x : places)
            util.UpdateRaycast({x, 0, -5}, {0, 0, 3}, 5);
        return Take();
    };

    EXPECT_THAT(sweep({0, 0, 2, 2, 9, 9}), ElementsAre("+A", "=A", "=A", "=B", "-A", "+B", "=B", "-B"));
    // The ray is on "B" for a single step, which gives a stay but neither an enter nor an exit. In
    // the sweep above, too, "=B" comes before "-A" and "+B".
    EXPECT_THAT(sweep({0, 2, 9}), ElementsAre("+A", "=A", "=B", "-A"));
    EXPECT_FALSE(util.Hit().collider);
}

TEST_F(RayCastTest, AnInteractiveObjectHoldsTheCameraWhileItIsPressed) {
    SceneObject& cube = AddCube("A");
    cube.Add<InteractiveObjectControlBase>();
    hand.Move(Center);

    hand.Press();
    EXPECT_TRUE(Orbit().LockCamera);
    hand.Release();
    EXPECT_FALSE(Orbit().LockCamera);
    hand.Press(MouseButton::Right);
    EXPECT_FALSE(Orbit().LockCamera);
    hand.Release(MouseButton::Right);

    hand.Press();
    cube.DestroyNow();
    // The button is still down and no release will reach the cube, so its end has to free the
    // camera.
    EXPECT_FALSE(Orbit().LockCamera);
}

} // namespace
} // namespace soma::test
