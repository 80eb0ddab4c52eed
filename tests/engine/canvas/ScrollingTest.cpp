#include "engine/canvas/WidgetTest.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/RecyclingList.h"
#include "support/Near.h"

namespace soma::test {
namespace {

class ScrollViewTest : public WidgetTest {
protected:
    ScrollViewTest() {
        Show(R"(<ScrollView name="View" size="300 400" gap="0">
                  <RowButton name="Row" size="0 300"/><Card name="Long" size="0 2100"/>
                </ScrollView>)");
        view = Get<ScrollView>("View");
    }

    Handle<ScrollView> view;
};

TEST_F(ScrollViewTest, ADragOnARowScrollsAndGlides) {
    Hear(Get<Button>("Row").OnClick, "click");
    Hear(view->OnScrollingChanged, "scrolling");
    hand.Drag(Point("Row"), Point("Row") - Vec2(0, 100), 5);
    EXPECT_GE(view->Offset().y, 100);
    Pass(3);
    EXPECT_GT(view->Offset().y, 150);
    EXPECT_EQ(Heard(), "scrolling true, scrolling false");
}

TEST_F(ScrollViewTest, ADragThatRestsDoesNotGlide) {
    hand.Move(Point("Row"));
    hand.Press();
    hand.Move(Point("Row") - Vec2(0, 100), 5);
    Pass(0.5f);
    hand.Release();
    Pass(1);
    EXPECT_NEAR(view->Offset().y, 100, 0.1f);
}

TEST_F(ScrollViewTest, WheelAndBarAgreeAndStopAtTheEnds) {
    ScrollBar& bar = *view->VerticalBar();
    hand.Move(Point("View"));
    hand.Wheel(3);
    hand.Wheel(-2);
    Pass(1);
    EXPECT_NEAR(view->Offset().y, 240, 0.1f);
    EXPECT_NEAR(bar.Value(), 1 - 240.f / 2000, 0.001f);

    hand.Drag(Point("Handle"), {0, 719}, 2);
    EXPECT_NEAR(view->Offset().y, 2000, 0.1f);
    bar.SetValue(1);
    EXPECT_NEAR(view->Offset().y, 0, 0.1f);
}

TEST_F(ScrollViewTest, ContentThatFitsNeedsNoBar) {
    EXPECT_LT(view->ViewportSize().x, 300);
    view->SetOffset({0, 900});
    At("Long").DestroyNow();
    Frames(2);
    EXPECT_NEAR(view->Offset().y, 0, 0.1f);
    EXPECT_FALSE(view->VerticalBar()->IsRunning());
    EXPECT_EQ(view->ViewportSize().x, 300);
}

using ScrollGridTest = WidgetTest;

TEST_F(ScrollGridTest, TheRoomOfABarThatMakesAGridFitIsKeptAndTheBarGoes) {
    // Stretched over 300 units the three rows are 418 tall and overflow; with the bar's 20 beside them they fit in 390.
    Show(R"(<ScrollView name="View" size="300 400" layout="grid" cell="140 130" gap="0">
              <Card/><Card/><Card/><Card/><Card/><Card/>
            </ScrollView>)");
    const ScrollView& view = Get<ScrollView>("View");
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        Frames(1);
        EXPECT_FALSE(view.VerticalBar()->Owner().IsActive()) << "nothing scrolls";
        EXPECT_THAT(view.ViewportSize(), Near(Vec2(280, 400)));
        EXPECT_THAT(view.ContentSize(), Near(Vec2(280, 390)));
    }
}

class RecyclingListTest : public WidgetTest, public IListSource {
protected:
    void ShowList(std::string_view widget) {
        Show(fmt::format(R"(<{} name="List" size="410 410"/>
                            <RowButton name="Original" active="false"><With class="ListCell"/></RowButton>)",
                         widget));
        list = Get<RecyclingList>("List");
        list->SetSource(this);
        Frames();
    }

    int GetNumberOfCells(RecyclingList&) override { return rows; }
    float GetCellViewSize(RecyclingList&, int) override { return 40; }
    ListCell* GetCellView(RecyclingList& asking, int dataIndex) override {
        EXPECT_LT(dataIndex, rows);
        ListCell* cell = asking.TakeCell(Get<ListCell>("Original"));
        cell->Owner().SetName(fmt::format("Cell {}", dataIndex));
        return cell;
    }

    int rows = 2223;
    Handle<RecyclingList> list;
};

TEST_F(RecyclingListTest, ReusesAFewCellsForManyRows) {
    ShowList("ListView");
    for (float position = 0; position < list->TotalLength(); position += 977)
        list->SetScrollPosition(position);
    list->Reload(1);
    EXPECT_NEAR(Point("Content/Cell 2222", {0, 1}).y, Point("List", {0, 1}).y, 0.1f);
    EXPECT_EQ(list->Content()->Owner().ChildCount(), 11);
    EXPECT_EQ(list->Cells().front()->DataIndex(), 2212);
    EXPECT_LE(At("List").GetAllInChildren<ListCell>(Search::InactiveToo).size(), 12u);

    SceneObject& copy = Instantiate(At("List"), canvas);
    EXPECT_EQ(copy.Get<RecyclingList>()->Content()->Owner().ChildCount(), 0);
}

TEST_F(RecyclingListTest, ScrollsSideways) {
    ShowList("ListStrip");
    hand.Move(Point("List"));
    hand.Wheel(-1);
    Pass(1);
    EXPECT_NEAR(Point("Content/Cell 3", {0, 0}).x, Point("List", {0, 0}).x, 0.1f);
}

TEST_F(RecyclingListTest, TheLeastVelocityReportsAScrollAndItsEnd) {
    ShowList("ListView");
    Hear(list->OnScrollingChanged, "scrolling");
    list->SetScrollPosition(4000);
    list->SetVelocity({0, 0.01f});
    Frames(3);
    EXPECT_EQ(Heard(), "scrolling true, scrolling false");
    EXPECT_TRUE(list->CellAt(100));
}

TEST_F(RecyclingListTest, SurvivesAnEmptiedSourceAndACellThatClearsItself) {
    ShowList("ListView");
    Get<Button>("Cell 2").OnClick.Add([&] {
        rows = 30;
        list->Clear();
        list->Reload();
    });
    Click("Cell 2");
    EXPECT_EQ(list->TotalLength(), 1200);

    rows = 0;
    hand.Wheel(-5);
    Pass(1);
    list->Reload();
    EXPECT_THAT(list->Cells(), testing::IsEmpty());
}

} // namespace
} // namespace soma::test
