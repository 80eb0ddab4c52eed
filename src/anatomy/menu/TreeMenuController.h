#pragma once

#include "anatomy/menu/TreeMenuCell.h"
#include "engine/canvas/controls/RecyclingList.h"
#include "engine/scene/Template.h"
#include "framework/core/Any.h"
#include "framework/core/IDisposable.h"

namespace soma::anatomy {

/// The rows of the tree menu that are not folded away, as the source of its list.
class TreeMenuController : public Object, public IListSource, public virtual IDisposable {
public:
    /// Its key in the service locator.
    static constexpr std::string_view ServiceID = "treeMenuController";
    using Cell = std::shared_ptr<TreeMenuCell>;

    TreeMenuController(RecyclingList& list, std::shared_ptr<Template> cellView);

    /// Gets the picked `TreeMenuCell`. Its users replace it.
    Action<const Any&> ButtonClickEvent;

    /// Appends the rows, folded, and shows the start of the list.
    void LoadData(const std::vector<std::shared_ptr<TreeMenuData>>& rows);
    /// Folds the row, or unfolds one level of it. The list stays where it is.
    void InsertData(TreeMenuCell& cell);
    /// Null past the end.
    Cell GetData(int index) const;
    void Clear();
    void Dispose() override;

    /// Folds a row that has children; hands any other on, and for a text row flips its mark first.
    void Pick(Cell cell);
    /// Scrolls to the first row of that id and sets its mark. Nothing is marked when there is none.
    void Reveal(const std::string& id, bool marked);
    void ClearButtonSelect();
    /// True while only one row may be marked: while the multi-select switch is off.
    static bool IsMultiSelect();
    /// Follows a click in the 3D view.
    void ClickObjectToOtherState(const Any& object, bool op);

    int GetNumberOfCells(RecyclingList&) override { return static_cast<int>(menuCellList.size()); }
    float GetCellViewSize(RecyclingList&, int) override { return RowHeight; }
    ListCell* GetCellView(RecyclingList& list, int dataIndex) override;

private:
    static constexpr float RowHeight = 60;

    void Insert(std::size_t place, int level, const std::vector<std::shared_ptr<TreeMenuData>>& rows);
    void RemoveData(const TreeMenuCell& parent);
    void Reload(float scrollPosition);
    void Mark(TreeMenuCell& cell, bool marked);

    Handle<RecyclingList> scroller;
    std::shared_ptr<Template> CellViewPrefab;
    std::vector<Cell> menuCellList;
};

} // namespace soma::anatomy
