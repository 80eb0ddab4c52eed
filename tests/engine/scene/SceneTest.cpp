/*
 * Checks in which order scene objects and their components get their steps, and how templates,
 * scene changes and poses behave. Tracer appends a word to the shared string trace at its steps, a
 * test runs some frames, and Taken hands over the words and empties the string for the next check.
 * The fixture registers Tracer, which the Pair template names as a class, and clears trace so that
 * one test cannot read what another left.
 */
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace soma {
namespace {

using test::Near;

std::string trace;

struct Tracer : Component {
    void Describe(Fields& fields) override {
        fields.Add("mark", mark);
        fields.Add("partner", partner);
    }
    // With mark "a" and a partner marked "b" this writes "a+b ", without a partner "a+ ", so the
    // text shows whether the partner and its mark were already set when the step ran.
    void Created() override { trace += mark + (partner ? "+" + partner->mark + " " : "+ "); }
    void Enabled() override { trace += "on "; }
    void FirstFrame() override { trace += "first "; }
    void Update() override { onUpdate(); }
    void Disabled() override { trace += "off "; }
    void Destroyed() override { trace += mark + "- "; }

    std::string mark;
    Handle<Tracer> partner;
    Action<> onUpdate;
};

/// Its steps come from its base.
struct Follower : Tracer {};

class Late : public Component {
    void LateUpdate() override { trace += "late "; }
};

class SceneTest : public test::EngineTest {
protected:
    SceneTest() {
        RegisterClasses<Tracer>();
        trace.clear();
    }

    static std::string Taken() { return std::exchange(trace, ""); }

    static Template Pair() {
        Template made;
        made.name = "Pair";
        // "mark" goes by its bare name and "Tracer.mark" with the class in front, so both ways of
        // naming a field are covered. The partner is given by an object's name, and A refers to B
        // before B is described.
        made.root = FromJson<TemplateObject>(R"({"fields":{"name":"Pair"},"children":[
            {"fields":{"name":"A","mark":"a","partner":"B"},"components":[{"class":"Tracer"}]},
            {"fields":{"name":"B","Tracer.mark":"b"},"components":[{"class":"Tracer"}]}]})")
                        .value();
        return made;
    }
};

TEST_F(SceneTest, StepsRunOnceAndInOrder) {
    SceneObject& parent = SceneObject::Create();
    parent.SetActive(false);
    const Handle<Tracer> tracer = SceneObject::Create("Child", &parent).Add<Tracer>();
    Frames();
    EXPECT_EQ(Taken(), "");
    EXPECT_FALSE(World::Find("Child"));

    parent.SetActive(true);
    EXPECT_EQ(Taken(), "+ on ");
    Frames();
    parent.SetActive(false);
    parent.SetActive(true);
    Frames();
    EXPECT_EQ(Taken(), "first off on ");

    parent.Destroy();
    EXPECT_TRUE(tracer);
    Frames();
    EXPECT_EQ(Taken(), "off - ");
    EXPECT_FALSE(tracer);
}

TEST_F(SceneTest, AHandlerMayDestroyItsCallerAndAnExceptionCostsOneStep) {
    expectedExceptions = 1;
    const Handle<SceneObject> object = SceneObject::Create();
    object->Add<Tracer>().onUpdate = [&] {
        // This ends the object whose component is calling; the next line then uses the emptied
        // handle, which gives the one expected exception.
        object->DestroyNow();
        object->SetName("gone");
    };
    object->Add<Tracer>().onUpdate = [] { ADD_FAILURE() << "updated after its end"; };
    int updates = 0;
    SceneObject::Create().Add<Tracer>().onUpdate = [&] { ++updates; };
    Frames(2);
    EXPECT_FALSE(object);
    EXPECT_EQ(updates, 2);
}

TEST_F(SceneTest, StepsReachInheritedAndPrivateOverridesAlsoWhenAddedInAStep) {
    SceneObject& object = SceneObject::Create();
    Tracer& leader = object.Add<Tracer>();
    leader.onUpdate = [&] {
        trace += "update ";
        if (object.Get<Late>())
            return;
        // Added during the leader's update, the follower is created and enabled at once and gets
        // "first" in the same frame, but "follows" only from the next.
        object.Add<Follower>().onUpdate = [] { trace += "follows "; };
        object.Add<Late>();
    };
    Taken();
    Frames(2);
    EXPECT_EQ(Taken(), "first update + on first late update follows late ");

    leader.SetEnabled(false);
    Frames();
    leader.SetEnabled(true);
    Frames();
    // A component enabled again moves to the end of the order: "update" now comes after "follows".
    EXPECT_EQ(Taken(), "off follows late on follows update late ");
}

TEST_F(SceneTest, ATreeIsWholeBeforeItsStepsAndACopyRefersToItself) {
    SceneObject& original = Instantiate(Pair());
    EXPECT_EQ(Taken(), "a+b on b+ on ");
    SceneObject& copy = Instantiate(original);
    EXPECT_EQ(copy.Name(), "Pair(Clone)(Clone)");
    EXPECT_EQ(copy.Find("A")->Get<Tracer>()->partner, copy.Find("B")->Get<Tracer>());
    // Only A is copied here, so its partner lies outside the copy and stays the original's B.
    EXPECT_EQ(Instantiate(*original.Find("A")).Get<Tracer>()->partner, original.Find("B")->Get<Tracer>());
}

TEST_F(SceneTest, FaultsInATemplateAreNamedAndTheRestIsBuilt) {
    Template faulty = Pair();
    faulty.root.components.push_back({"Missing"});
    faulty.root.fields.Set("colour", "red");
    faulty.root.children[0].fields.Set("partner", "C");
    EXPECT_EQ(Instantiate(faulty).ChildCount(), 2);
    EXPECT_EQ(log.Lines(LogKind::Error).size(), 3u);
}

TEST_F(SceneTest, ASceneReplacesAllButKeptRoots) {
    SceneObject::Create("Kept").KeepAcrossScenes();
    const Handle<SceneObject> adopted = SceneObject::Create();
    adopted->SetParent(World::Find("Kept"));
    const Handle<SceneObject> dropped = SceneObject::Create();
    World::LoadScene(Pair());
    EXPECT_EQ(Taken(), "a+b on b+ on ");
    EXPECT_TRUE(adopted);
    EXPECT_FALSE(dropped);

    const Handle<SceneObject> later = SceneObject::Create();
    World::UnloadScene("Pair");
    EXPECT_FALSE(World::Find("A"));
    EXPECT_TRUE(later);
}

TEST_F(SceneTest, PosesAreLeftHandedAndSurviveReparentingAndScaleZero) {
    EXPECT_THAT(FromEuler({30, 90, 0}) * Vec3(0, 0, -2), Near(Vec3(-std::sqrt(3.f), 1, 0)));
    EXPECT_THAT(ToEuler(FromEuler({-10, 200, 45})), Near(Vec3(350, 200, 45)));

    SceneObject& parent = SceneObject::Create();
    parent.SetLocalPose({{1, 2, 3}, FromEuler({0, 90, 0}), Vec3(2)});
    SceneObject& child = SceneObject::Create();
    // The parent's yaw of 90 turns its z axis to world x, so the offset (4, 0, 0) becomes (0, 0,
    // 4) and, halved by the scale of 2, (0, 0, 2).
    child.SetPosition({5, 2, 3});
    child.SetParent(&parent);
    EXPECT_THAT(child.LocalPosition(), Near(Vec3(0, 0, 2)));
    EXPECT_THAT(child.Forward(), Near(axis::Forward));

    parent.SetLocalScale(0);
    EXPECT_TRUE(child.IsCollapsed());
    // Under a parent of scale 0 no local position could give this one, so the call changes nothing
    // and the child is back at (5, 2, 3) once the scale returns.
    child.SetPosition({9, 9, 9});
    parent.SetLocalScale(2);
    EXPECT_THAT(child.Position(), Near(Vec3(5, 2, 3)));
}

} // namespace
} // namespace soma
