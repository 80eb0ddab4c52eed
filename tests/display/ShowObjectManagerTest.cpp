#include <algorithm>
#include <chrono>
#include <limits>

#include "display/viewer/ShowObjectManager.h"
#include "display/viewer/ShowObjectViews.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace soma::test {
namespace {

class ShowObjectManagerTest : public EngineTest {
protected:
    static ShowObjectManager& Manager() { return ShowObjectManager::Instance(); }

    /// Parts side by side, as the records of a large model give them.
    static ShowObjectManager::Ids AddParts(int count) {
        ShowObjectManager::Ids ids;
        for (int i = 0; i < count; ++i) {
            SceneObject& part = SceneObject::Create("Part" + std::to_string(i));
            part.Add<MeshCollider>().SetMesh(PrimitiveMesh(Shape::Cube));
            part.Add<MeshRenderer>().SetMesh(PrimitiveMesh(Shape::Cube));
            part.Add<ShowObjectView>().Index = std::to_string(i);
            ids.push_back(part.Name());
        }
        return ids;
    }

    /// Registers the parts, selects them all, hides them, shows them again and lists what is shown, in seconds.
    static double Work(int count) {
        const auto start = std::chrono::steady_clock::now();
        const ShowObjectManager::Ids ids = AddParts(count);
        Manager().SelectObjects(ids);
        Manager().HideSelectObjects();
        Manager().ShowAll();
        EXPECT_EQ(std::ranges::count(Manager().GetShowObjectsStrValue(), ','), count - 1);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

TEST_F(ShowObjectManagerTest, ListsGrowLinearlyWithTheParts) {
    constexpr int Few = 3'000, Many = 4 * Few;
    // The quickest of a few runs, taken in turns, is what the lists cost and not what the machine was busy with.
    double few = std::numeric_limits<double>::max(), many = few;
    for (int run = 0; run < 3; ++run) {
        few = std::min(few, Work(Few));
        Manager().UnloadModel();
        many = std::min(many, Work(Many));
        Manager().UnloadModel();
    }
    // Linear work takes about four times as long; a search of the lists for each part took sixteen.
    EXPECT_LT(many, 8 * few) << "few " << few << " s, many " << many << " s";
}

TEST_F(ShowObjectManagerTest, AViewThatDiedIsNoLongerListed) {
    ViewList list;
    SceneObject& first = SceneObject::Create("First");
    auto& view = first.Add<ParentObjectView>();
    list.Add(view);
    list.Add(view);
    EXPECT_EQ(list.size(), 1U);
    EXPECT_TRUE(list.Contains(view));
    first.DestroyNow();
    EXPECT_FALSE(list.Contains(view));
    EXPECT_EQ(list.front().Get(), nullptr);
}

} // namespace
} // namespace soma::test
