#pragma once

#include "anatomy/IMenuListMsg.h"
#include "anatomy/menu/TreeMenuCell.h"
#include "framework/core/Any.h"
#include "framework/singletons/Singleton.h"
#include "resources/tables/AnimationInfo.h"
#include "resources/tables/ModelExtensionInfo.h"

namespace soma::anatomy {

/// Fills the tree menu, routes its picks, and keeps its marks in step with the selection in the 3D view.
class ModelMenuMsgControl : public Singleton<ModelMenuMsgControl> {
public:
    /// What a row stands for: a part, a mark point or a hotpoint.
    enum class INFOTYPE { MODELMARK, MARKPOINT, HOTPOINT, ANIMATION };
    using List = std::shared_ptr<TreeMenuDataList>;
    /// Gets the picked `TreeMenuCell`.
    using PickAction = Action<const Any&>;

    /// Shows the rows whose id is in `infoID`, or all if that is empty. A pick goes to `btnMsg`, then to `action`; both
    /// may be missing. Without a list nothing happens, and without rows the menu closes.
    void SendMsgBy(const List& list, const std::vector<std::string>& infoID, IMenuListMsg* btnMsg, PickAction action);
    void SendMsgBy(const List& list, IMenuListMsg* btnMsg) { SendMsgBy(list, {}, btnMsg, {}); }
    void SendMsgBy(const List& list, PickAction action) { SendMsgBy(list, {}, nullptr, std::move(action)); }
    /// Picks that row at once, without a menu.
    void SendMsgBy(std::shared_ptr<TreeMenuData> row, IMenuListMsg* btnMsg);

    /// Null for null.
    static List GetListByMExtension(const std::shared_ptr<ModelExtensionInfoList>& list);
    /// Null stands for the clips of the model shown, and gives null if there are none.
    static List GetListByAnimation(std::shared_ptr<AnimationListInfo> list);

    /// Scrolls to the row of that id and sets its mark to `op`.
    static void GetIDByClickModel(const std::string& id, bool op);

    /// The name of the object that a row stands for.
    static std::string GetIDByMenuInfo(const std::string& treeMenuDataID, INFOTYPE& type);
    /// Selects what a picked text row stands for. `op` is the row's new mark.
    void SetModelState(const std::string& id, bool op);

private:
    void SelectMarkPoint(const std::string& id, const std::string& markId);
    void SelectPart(const std::string& name, bool op);

    /// The part last selected through a row.
    Handle<SceneObject> mSelectedPart;
};

} // namespace soma::anatomy
