/*
 * Checks looking up scene objects by name, path and tag: first that the results follow the order
 * of a walk from the roots, then that the cost does not grow with the world. A table of cases
 * changes a small labelled world in ways that could leave a stored index out of date, and compares
 * the labels found with those expected. The last test times the same look-ups with many and with
 * few objects active.
 */
#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Fields.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace soma {
namespace {

/// Runs `onUpdate` each frame.
struct Stepper : Component {
    void Update() override { onUpdate(); }
    Action<> onUpdate;
};

class FindTest : public test::EngineTest {
protected:
    /// A world in which three objects are named "X" and tagged "T": "A/X", "A/B/X" and the root "X".
    struct World3 {
        // These members create the objects as they are initialised, so their order here sets the
        // order of siblings and roots: "A" comes before the root "X", and "A/X" before "B".
        SceneObject& a = SceneObject::Create("A");
        SceneObject& ax = Tagged(SceneObject::Create("X", &a));
        SceneObject& b = SceneObject::Create("B", &a);
        SceneObject& bx = Tagged(SceneObject::Create("X", &b));
        SceneObject& x = Tagged(SceneObject::Create("X"));
        std::map<const SceneObject*, std::string> labels{{&a, "a"}, {&ax, "ax"}, {&b, "b"}, {&bx, "bx"}, {&x, "x"}};

        static SceneObject& Tagged(SceneObject& object) {
            object.SetTag("T");
            return object;
        }
        SceneObject& Label(SceneObject& object, std::string label) {
            labels[&object] = std::move(label);
            return object;
        }
        // An object without a label shows as "?" and its path, so a wrong find can be told from
        // finding nothing.
        std::string LabelOf(const SceneObject* object) const {
            return !object ? "-" : labels.contains(object) ? labels.at(object) : "?" + object->Path();
        }
    };

    // Returns nothing because ASSERT_TRUE can be used only in a void function.
    static void SetFields(Object& object, std::string_view json) {
        ASSERT_TRUE(Fields(object).Read(*Json::Parse(json)));
    }
};

TEST_F(FindTest, NamesAndTagsFindTheFirstActiveObjectOfAWalkFromTheRoots) {
    struct Case {
        const char* what;
        std::function<void(World3&)> change;
        /// Paths and the labels of what each finds, "-" for nothing.
        std::vector<std::pair<std::string_view, std::string_view>> finds;
        /// The labels of all that are tagged "T", in order.
        std::string_view tagged;
    };
    // A path matches the end of an object's own path, so "B/X" finds bx without naming A. A
    // leading slash ties it to a root: "/X" skips ax for x, and "/B/X" finds nothing as B is no
    // root. Among several matches the first active one in walk order wins, with parents before
    // their children.
    const std::vector<Case> cases{
        {"as built",
         [](World3&) {},
         {{"X", "ax"},
          {"A/X", "ax"},
          {"B/X", "bx"},
          {"A/B/X", "bx"},
          {"/X", "x"},
          {"/A/X", "ax"},
          {"/B/X", "-"},
          {"Q/X", "-"},
          {"A/B", "b"},
          {"Q", "-"}},
         "ax bx x"},
        {"a root put first", [](World3& w) { w.x.SetAsFirstSibling(); }, {{"X", "x"}, {"A/X", "ax"}}, "x ax bx"},
        {"a parent comes before its child",
         [](World3& w) { w.Label(SceneObject::Create("X", &w.ax), "axx").SetTag("T"); },
         {{"X", "ax"}, {"X/X", "axx"}, {"A/X/X", "axx"}},
         "ax axx bx x"},
        {"a sibling put first", [](World3& w) { w.b.SetAsFirstSibling(); }, {{"X", "bx"}, {"A/X", "ax"}}, "bx ax x"},
        {"deactivated", [](World3& w) { w.ax.SetActive(false); }, {{"X", "bx"}, {"A/X", "-"}, {"/A", "a"}}, "bx x"},
        {"under an inactive parent", [](World3& w) { w.b.SetActive(false); }, {{"B/X", "-"}, {"B", "-"}}, "ax x"},
        {"inactive at the top", [](World3& w) { w.a.SetActive(false); }, {{"X", "x"}, {"A", "-"}}, "x"},
        {"active again",
         [](World3& w) {
             // An object that comes back must regain its old place in the order, not go to the end
             // behind bx and x.
             w.a.SetActive(false);
             w.a.SetActive(true);
         },
         {{"X", "ax"}},
         "ax bx x"},
        {"made under an inactive parent that then turns on",
         [](World3& w) {
             w.a.SetActive(false);
             // Made while its parents are off, this object must become findable when they turn on,
             // though nothing happens to it directly.
             w.Label(SceneObject::Create("Late", &w.b), "late");
             w.a.SetActive(true);
         },
         {{"Late", "late"}, {"B/Late", "late"}},
         "ax bx x"},
        {"renamed",
         [](World3& w) {
             // Name and tag are separate: ax keeps its tag under the new name, and x keeps its
             // name under the new tag.
             w.ax.SetName("Y");
             w.x.SetTag("U");
         },
         {{"X", "bx"}, {"A/Y", "ax"}, {"Y", "ax"}, {"A/X", "-"}},
         "ax bx"},
        {"renamed through its fields",
         [](World3& w) {
             // Reading fields sets the name and tag without a call to the setters here, and
             // look-ups have to notice all the same. With a tagged and ax no longer so, a leads
             // the list.
             SetFields(w.ax, R"({"name":"Y","tag":"U"})");
             SetFields(w.a, R"({"tag":"T"})");
         },
         {{"X", "bx"}, {"A/Y", "ax"}},
         "a bx x"},
        {"renamed back",
         [](World3& w) {
             // Two renames with no look-up between them must leave no trace of "Y" and no second
             // entry for "X".
             w.ax.SetName("Y");
             w.ax.SetName("X");
         },
         {{"X", "ax"}, {"Y", "-"}},
         "ax bx x"},
        {"a name that holds a slash",
         [](World3& w) {
             // With ax off no path "A/X" is active, so the root whose whole name is "A/X" is
             // found. The same object does not answer to "X", which goes to bx.
             w.Label(SceneObject::Create("A/X"), "slashed");
             w.ax.SetActive(false);
         },
         {{"A/X", "slashed"}, {"X", "bx"}},
         "bx x"},
        {"reparented",
         [](World3& w) {
             w.bx.SetParent(&w.x);
             // Becomes the last root, behind x, so "/X" still finds x, and the tagged order is x,
             // its new child bx, then ax.
             w.ax.SetParent(nullptr);
         },
         {{"X", "x"}, {"X/X", "bx"}, {"B/X", "-"}, {"A/X", "-"}, {"/X", "x"}},
         "x bx ax"},
        {"destroyed at the end of the frame, and then gone",
         [this](World3& w) {
             w.ax.Destroy();
             // Destroy() waits for the end of the frame, so the object can still be found until
             // Frames() has run.
             EXPECT_EQ(w.LabelOf(World::Find("X")), "ax");
             Frames();
         },
         {{"X", "bx"}, {"A/X", "-"}},
         "bx x"},
        {"destroyed at once", [](World3& w) { w.b.DestroyNow(); }, {{"X", "ax"}, {"B/X", "-"}, {"B", "-"}}, "ax x"},
        {"destroyed by a step, which finds the next",
         [this](World3& w) {
             std::string seen;
             SceneObject& stepper = SceneObject::Create();
             stepper.Add<Stepper>().onUpdate = [&] {
                 // Runs the body once, though two frames pass: on a second pass w.ax would refer
                 // to an object that is gone.
                 if (seen.empty()) {
                     w.ax.DestroyNow();
                     // Both look-ups happen within the same update as the destruction and must
                     // already pass over ax.
                     seen = w.LabelOf(World::Find("X")) + " " + w.LabelOf(World::FindWithTag("T"));
                 }
             };
             Frames(2);
             // The stepper's function refers to locals of this lambda, so it has to go before they
             // do.
             stepper.DestroyNow();
             EXPECT_EQ(seen, "bx bx");
         },
         {{"X", "bx"}},
         "bx x"},
        {"cloned",
         [](World3& w) {
             // The copy's root is renamed "A(Clone)" while its children keep their names. It
             // becomes the last root, so with the original off, x comes before the copied objects.
             SceneObject& copy = w.Label(Instantiate(w.a), "copy");
             w.Label(*copy.Find("X"), "copyax");
             w.Label(*copy.Find("B/X"), "copybx");
             w.a.SetActive(false);
         },
         {{"X", "x"}, {"A(Clone)/X", "copyax"}, {"A(Clone)/B/X", "copybx"}, {"A/X", "-"}, {"A(Clone)", "copy"}},
         "x copyax copybx"},
        {"built from a template",
         [](World3& w) {
             Template made;
             made.name = "Made";
             made.root = FromJson<TemplateObject>(R"({"fields":{"name":"M","tag":"T"},"children":[
                 {"fields":{"name":"X","tag":"T"}}]})")
                             .value();
             // The template's root also gets "(Clone)" added, so "M" alone finds nothing. It goes
             // in as the last child of b, which puts it and its child between bx and x.
             SceneObject& top = w.Label(Instantiate(made, &w.b), "made");
             w.Label(top.Child(0), "madex");
             w.ax.SetActive(false);
         },
         {{"X", "bx"}, {"M(Clone)/X", "madex"}, {"B/M(Clone)/X", "madex"}, {"M", "-"}},
         "bx made madex x"},
    };
    // Roots that were there before the cases; the clean-up below spares them.
    const std::vector<SceneObject*> standing = World::Roots();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Holds just references, so its going out of scope destroys nothing and each case has to
        // clear the roots it made.
        World3 world;
        test.change(world);
        for (const auto& [path, expected] : test.finds)
            EXPECT_EQ(world.LabelOf(World::Find(path)), expected) << '"' << path << '"';
        std::vector<std::string> tagged;
        for (const SceneObject* object : World::FindAllWithTag("T"))
            tagged.push_back(world.LabelOf(object));
        EXPECT_EQ(fmt::format("{}", fmt::join(tagged, " ")), test.tagged);
        // The single look-up has to agree with the first entry of the full list, or find nothing
        // when that is empty.
        EXPECT_EQ(world.LabelOf(World::FindWithTag("T")), tagged.empty() ? "-" : tagged.front());
        for (SceneObject* root : World::Roots())
            if (std::ranges::find(standing, root) == standing.end())
                root->DestroyNow();
        Frames();
    }
}

/// Windows are looked up by name and tag several times a frame, in a world of tens of thousands of objects.
TEST_F(FindTest, ALookUpCostsWhatItFindsAndNotTheSizeOfTheWorld) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.SetTag("UICanvas");
    SceneObject::Create("Frame", &SceneObject::Create("Bar", &canvas));
    // Marks, which turn off to leave a world a quarter the size.
    const auto marks = [](int count) -> SceneObject& {
        // Each mark is four objects, so 1000 marks make 4000 and the further 3000 make 12000.
        // Returning "All" lets one call switch the whole group.
        SceneObject& all = SceneObject::Create("All", &SceneObject::Create("Marks"));
        for (int i = 0; i < count; ++i) {
            SceneObject& mark = SceneObject::Create("Mark", &all);
            SceneObject::Create("Pin", &mark);
            SceneObject::Create("Label", &SceneObject::Create("Text", &mark)).SetTag("Label");
        }
        return all;
    };
    marks(1000);
    SceneObject& more = marks(3000);

    // Each round looks up what a frame of the player looks up.
    const auto rounds = [] {
        const double start = Clock::RealTime();
        for (int round = 0; round < 50; ++round) {
            EXPECT_TRUE(World::Find("Frame"));
            EXPECT_TRUE(World::Find("Bar/Frame"));
            // Here the last name exists but its parent does not match, so a failing path is timed
            // as well.
            EXPECT_FALSE(World::Find("Missing/Frame"));
            EXPECT_TRUE(World::FindWithTag("UICanvas"));
        }
        return Clock::RealTime() - start;
    };
    // The quickest of a few runs, taken in turns, is what the look-ups cost and not what the machine was busy with.
    double small = std::numeric_limits<double>::max(), large = small;
    for (int run = 0; run < 5; ++run) {
        // Switching is not timed itself, but any work it leaves to the next look-up falls into the
        // measured rounds.
        more.SetActive(false);
        small = std::min(small, rounds());
        more.SetActive(true);
        large = std::min(large, rounds());
    }
    // The larger world has about four times the active objects, so a search through all of them
    // would take about four times as long. A limit of two tells that apart from a cost that stays
    // level, with room for noise.
    EXPECT_LT(large, 2 * small) << small * 1000 << " ms with a quarter of the objects";
}

} // namespace
} // namespace soma
