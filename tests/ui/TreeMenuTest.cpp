/*
 * Builds a tree menu over a recycling list and checks how rows unfold, fold, append, clear and
 * react to clicks. Load hands the controller a cell template and the list, then the node data.
 * Unfold opens a row as a cell would, and Shown turns the visible cells into one line of text for
 * comparison. The nodes are shared by the tests: A holds a1 and a2, with b1 and c1 nested below
 * a1, and B has no children.
 */
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "ui/UIClasses.h"
#include "ui/tree/TreeButtonView.h"
#include "ui/tree/TreeMenuController.h"

namespace soma::test {
namespace {

using Nodes = std::vector<std::shared_ptr<IModeData>>;

std::shared_ptr<IModeData> Node(const std::string& name, Nodes children = {}) {
    const auto node = std::make_shared<IModeData>();
    node->ID = node->Name = name;
    node->ChildData = std::move(children);
    return node;
}

class TreeMenuTest : public EngineTest {
protected:
    TreeMenuTest() {
        RegisterUIClasses();
        Template view;
        view.root.fields = Json::Members{{"size", 400}};
        // The list finds its content by name, so this value has to match the child added below.
        view.root.components.push_back({"RecyclingList", Json::Members{{"content", "Content"}}});
        view.root.children.push_back({Json::Members{{"name", "Content"}, {"anchor", "top-stretch"}}, {}, {}});
        list = Instantiate(view).Get<RecyclingList>();
    }

    void Load(const std::string& cellClass) {
        const auto cell = std::make_shared<Template>();
        cell->root.components = {{"Button"}, {cellClass}};
        // The cell template and list must be in place before data is loaded into them.
        tree.OnInit(cell, *list);
        tree.LoadData(nodes);
    }
    // The cast throws for a cell of another class, so this helper and those built on it suit only
    // cells derived from TreeButtonView.
    TreeButtonView& Cell(int index) { return dynamic_cast<TreeButtonView&>(*Handle(list->CellAt(index))); }
    std::shared_ptr<TreeCellMenuData> Unfold(int index) {
        const auto row = Cell(index).TreeViewData;
        row->IsFold = false;
        // The new rows go in below this one, a level deeper, and are kept on the row so that
        // HideChidren can find them later.
        row->ChildrenMenuList = row->TreeMenuController->InsertData(row->Data->ChildData, row->Index, row->Level + 1);
        return row;
    }
    /// What the cells show, with a dot for each level.
    std::string Shown() {
        std::vector<std::string> rows;
        for (int i = 0; i < std::ssize(list->Cells()); ++i) {
            // Inserting or removing rows shifts the ones below, so each cell's index must still
            // match its position.
            EXPECT_EQ(Cell(i).Index, i);
            rows.push_back(std::string(Cell(i).TreeViewData->Level, '.') + Cell(i).Name);
        }
        return fmt::format("{}", fmt::join(rows, " "));
    }

    const Nodes nodes{Node("A", {Node("a1", {Node("b1", {Node("c1")})}), Node("a2")}), Node("B")};
    Handle<RecyclingList> list;
    TreeMenuController tree;
};

TEST_F(TreeMenuTest, UnfoldsBelowTheRowAndFoldsEveryDepth) {
    Load("TreeButtonView");
    EXPECT_EQ(Shown(), "A B");
    // Braced initialisers run left to right, which this relies on: opening row 0 puts a1 at row 1,
    // and opening that puts b1 at row 2.
    const std::vector unfolded{Unfold(0), Unfold(1), Unfold(2)};
    EXPECT_EQ(Shown(), "A .a1 ..b1 ...c1 .a2 B");
    // Six rows of 40 make 240, which fits the list's size of 400, so Shown can read them all.
    EXPECT_EQ(list->TotalLength(), 6 * 40);

    unfolded.front()->HideChidren();
    EXPECT_EQ(Shown(), "A B");
    for (const auto& row : unfolded)
        EXPECT_TRUE(row->IsFold);
    // Folding an already folded row must change nothing. The next unfolding then shows one level
    // only, because the deeper rows were folded too.
    unfolded.front()->HideChidren();
    Unfold(0);
    EXPECT_EQ(Shown(), "A .a1 .a2 B");
}

TEST_F(TreeMenuTest, LoadingAppendsUntilItIsCleared) {
    Load("TreeButtonView");
    tree.LoadData(nodes);
    EXPECT_EQ(Shown(), "A B A B");
    tree.Clear();
    Frames(2);
    tree.ReLoad();
    EXPECT_EQ(Shown(), "");
}

TEST_F(TreeMenuTest, AClickReachesTheCellsOwnHandler) {
    Load("TreeParentButtonView");
    Cell(1).Owner().Get<Button>()->OnClick();
    EXPECT_TRUE(dynamic_cast<TreeParentButtonView&>(Cell(0)).IsFold());
    // B has no children, yet the click still switches its own fold state and leaves A's alone.
    EXPECT_FALSE(dynamic_cast<TreeParentButtonView&>(Cell(1)).IsFold());
}

TEST_F(TreeMenuTest, ACellOfAnotherKindLeavesNothingBehind) {
    Load("ListCell");
    EXPECT_THAT(list->Content()->Owner().GetAllInChildren<ListCell>(), testing::IsEmpty());
}

} // namespace
} // namespace soma::test
