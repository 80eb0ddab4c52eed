#pragma once

#include "display/labels/SignLabelInfo.h"
#include "display/raycast/RaycastUtil.h"
#include "display/viewer/IShowObjectView.h"
#include "display/viewer/ShowModelLoader.h"
#include "framework/singletons/MonoSingleton.h"
#include "framework/undo/CommandManager.h"
#include "media/captures/ThumbInfoData.h"
#include "ui/tree/IModeData.h"

namespace soma {

struct TreeMenuDataBase : IModeData {
    TreeMenuDataBase(std::string menuID, std::string menuName) {
        ID = std::move(menuID);
        Name = std::move(menuName);
    }
};

/// The centre of the show-object viewer: the shown model, its selection and hidden parts, the modes and the undo list.
/// An id that is not registered is passed over.
class ShowObjectManager : public MonoSingleton<ShowObjectManager, CommandManagerBase> {
public:
    using Ids = std::vector<std::string>;

    /// Null when the selection is dropped.
    Action<IShowObjectView*> ClickObjectAction;
    Action<> ResetAction, ShowAllAction, UnloadAction;
    bool IsMultiSelection = false;
    /// A click hides the part.
    bool IsAnatomyMode = false;

    void OnCreate() override;

    /// From the folder of that name in the streaming assets. False after a failure, which is logged; `completed` is
    /// then not raised.
    Task<bool> LoadModelAsyn(std::string modelID, Action<float> progress = {}, Action<> completed = {});
    void LoadModel(const std::string& infoPath);
    /// Also empties the registry of named scene objects.
    void UnloadModel();
    void Clear();
    SceneObject* RootShowObject() const { return mLoader.RootObject(); }

    /// An id that is taken keeps its first view.
    void RegistObject(const std::string& id, IShowObjectView& view);
    void RegistObjectView(IShowObjectView& view) { mAllViews.Add(view); }
    IShowObjectView* GetObjectView(const std::string& id) const;

    // Selection

    IShowObjectView* CurrentClickedObject() const { return mCurrentClicked; }
    /// As a click does: the part that was selected last is dropped again.
    void SelectObject(IShowObjectView& view);
    void SelectObject(const std::string& id);
    void SelectObjects(const Ids& ids);
    // Neither highlight nor event.
    void AddSelectObject(IShowObjectView& view) { mSelection.Add(view); }
    void RemoveSelectObject(IShowObjectView& view) { mSelection.Remove(view); }
    /// Raises no event.
    void UnSelectObject();
    /// Adds all that lies under the current part's parent.
    void SelectSameType();
    void SelectReverse();

    // Undoable

    void HideSelectObjects();
    void ShowSelectObjects();
    void HideObjects(const Ids& ids);
    /// The parts become the selection, without highlight.
    void ShowObjects(const Ids& ids);
    void HideOther();
    void ShowAll();
    void MoveObject(SceneObject& target, Vec3 init, Vec3 finish);

    // Not undoable

    void SetTransparent();
    void SetNoTransparent();
    void ResetAll();
    bool IsDisassemble() const { return mIsDisassemble; }
    void SetDisassembleMode(bool on);

    // The model's records

    const ModelData* GetModeData() const { return mData.GetModelData(); }
    const ModelData* GetModeData(const std::string& id) const { return mData.GetModelData(id); }
    const ModelInfoData* GetModelInfoData() const { return mData.ModelDetailData(); }
    std::string GetModeldetailInfo(const std::string& id) const { return mData.GetModelDetailInfo(id); }
    const ModelInfo* GetModelDetailInfoData(const std::string& id) const { return mData.GetModelDetailInfoData(id); }
    /// Without a model, a root without children.
    std::shared_ptr<IModeData> GetMenuData() const { return GetMenuData(GetModeData() ? *GetModeData() : ModelData()); }
    static std::shared_ptr<IModeData> GetMenuData(const ModelData& data);

    std::optional<SignLabelInfo> GetSignLabelInfo(const std::string& id) const;
    // Of the current part, or else of the model's first.
    void ShowSignLabel();
    void HideSignLabel();

    // View states

    ViewData GetCurrentViewData() const;
    void SetViewState(const ViewData& data);
    /// Only logs the record.
    void SaveViewData() const { Log::Info("{}", ToJson(GetCurrentViewData())); }
    /// From "view.json" in the streaming assets.
    static std::optional<ViewData> ReadViewData();
    void SetViewState();
    /// The parts' indices, joined by ",".
    static std::string ListToString(const ViewList& list);
    std::string GetHideObjectsStrValue() const { return ListToString(mHidden); }
    std::string GetSelectObjectsStrValue() const { return ListToString(mSelection); }
    std::string GetShowObjectsStrValue() const;
    /// Leaves out an index that no part has.
    Ids GetIDArray(const std::vector<std::string>& indexs) const;

    /// Logs the visible parts as a tree.
    void OutputShowModelData() const;
    static std::string GetShowModelTree(const SceneObject& node);
    static std::string GetPrefix(int level) { return std::string(1 + 3 * level, '-'); }

private:
    void Disabled() override { mLoader.UnloadModel(); }
    void Pressed(Vec2 position);
    void Select(IShowObjectView& view);
    void Deselect(IShowObjectView& view);
    void EmptySelection();
    ViewList ViewsOf(const Ids& ids) const;
    ViewList OtherParts() const;
    IShowObjectView* LabelledPart() const;

    ModelDataHandle mData;
    ShowModelLoader mLoader{mData};
    RaycastUtil mRaycast;
    std::map<std::string, Handle<IShowObjectView>> mViews;
    ViewList mAllViews, mHidden, mSelection;
    Handle<IShowObjectView> mLastClicked, mCurrentClicked;
    bool mIsDisassemble = false;
};

} // namespace soma
