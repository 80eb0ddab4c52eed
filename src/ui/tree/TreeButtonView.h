#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/RecyclingList.h"
#include "ui/tree/TreeMenuData.h"

namespace soma {

class ITreeButtonView {
public:
    virtual ~ITreeButtonView() = default;
    virtual void SetData(const std::shared_ptr<ITreeMenuData>& row) = 0;
};

/// The base of a tree's cells. Its object has a `Button`.
class TreeButtonView : public ListCell, public ITreeButtonView {
public:
    int Index = 0;
    std::string ID;
    std::string Name;
    /// Null after `SetData` with a row of another kind.
    std::shared_ptr<TreeCellMenuData> TreeViewData;

    void SetData(const std::shared_ptr<ITreeMenuData>& row) override;
    /// What a click does.
    virtual void RegistButtonEvent() {}

protected:
    void Created() override;
    void Destroyed() override;

    Handle<Button> button;
};

/// A click unfolds it, and nothing folds it back.
class TreeParentButtonView : public TreeButtonView {
public:
    bool IsFold() const { return mIsFold; }
    void RegistButtonEvent() override { mIsFold = false; }

private:
    bool mIsFold = true;
};

} // namespace soma
