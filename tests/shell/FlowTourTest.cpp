#include "engine/assets/SceneLoad.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Template.h"
#include "shell/StartUp.h"
#include "support/EngineTest.h"

namespace soma::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TemplateComponent* FindComponent(TemplateObject& object, std::string_view className) {
    for (TemplateComponent& component : object.components)
        if (component.className == className)
            return &component;
    for (TemplateObject& child : object.children)
        if (TemplateComponent* found = FindComponent(child, className))
            return found;
    return nullptr;
}

struct FlowTourTest : EngineTest {
    FlowTourTest() { RegisterAllClasses(); }
};

TEST_F(FlowTourTest, TheLaidOutTourStaysWhenTheDescribedOneFailsToBuild) {
    Template scene = *FindBuiltinScene("dev/flow");
    FindComponent(scene.root, "FlowTour")->fields.Set("description", "Flow/Absent");
    Instantiate(scene);
    Frames(2);
    EXPECT_THAT(log.Lines(LogKind::Error), ElementsAre(HasSubstr("Flow/Absent")));
    EXPECT_FALSE(World::Find("StartBuilt")->Get<Button>()->IsInteractable());

    World::Find("Reset")->Get<Button>()->OnClick();
    Frames(2);
    EXPECT_THAT(World::Find("Steps")->Get<Text>()->text, HasSubstr("等待开始[执行中"));
}

} // namespace
} // namespace soma::test
