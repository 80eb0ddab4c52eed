#pragma once

#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/binding/ViewModelBase.h"
#include "framework/collections/ObservableList.h"
#include "framework/core/Any.h"
#include "resources/tables/BundleInfoData.h"
#include "resources/tables/ModelExtensionInfo.h"
#include "resources/tables/ModelInfomation.h"

namespace soma {
struct CameraBasicData;
}

namespace soma::anatomy {

class IAnatomyModelView;
class IModelView;

enum class ModelTagType { HotPoint };

/// What is shown, what is selected and what has happened: the state that the anatomy viewer's showers, windows, host
/// bridge and tools share.
class AnatomyViewModel : public ViewModelBase {
public:
    // The account's library. The picked model's folder is RootPath + AuthorID + "/" + ModelID.

    std::string RootPath;
    std::string AuthorID;
    std::string ModelID;

    // The model

    /// The folder that was last asked for, and then that of the model shown.
    std::string LoadModelPath;
    std::shared_ptr<ModelInfomation> CurrentModelInfomation;
    /// The record that a model loader read last.
    BindableProperty<std::shared_ptr<BundleInfoData>> BundelInfoDataConfig;
    BindableProperty<std::string> ModelNameCn;
    /// The fitted first view of the last model made of parts.
    BindableProperty<std::shared_ptr<CameraBasicData>> CurrentCameraBasicData;
    BindableProperty<int> ModelStackCount;
    /// Whether the model has clips.
    BindableProperty<bool> EnableAnim;
    BindableProperty<bool> OpenAR;
    /// The related models and media of the top-level model.
    ObservableList<std::shared_ptr<ModelExtensionInfo>> CurrentExtensionList;

    /// A model has become the one shown: loaded, found in the cache, or gone back to.
    Action<> LoadModelCompleted;
    /// At the start of every switch of models, and for the reset button.
    Action<> LoadReset;
    Action<> AppQuit;

    // Parts and the selection. The two counts are -1 after a reset and at the start of a load.

    BindableProperty<int> CmdStackCount;
    BindableProperty<int> CurrentSelectedCount;
    /// The part last clicked in the 3D view, and the object that the tree menu handled last.
    BindableProperty<Handle<SceneObject>> currentSelectObject;
    BindableProperty<Handle<SceneObject>> currentClickObject;
    /// A part clicked off a selection of several stays the clicked one, where the viewer moves on to the part selected
    /// last. The editor sets it: its inspector keeps that part's record, and an attach would otherwise give the names
    /// of the part selected last to all the others.
    bool keepsDeselectedPart = false;
    BindableProperty<ModelTagType> CurrentTagType;
    ObservableList<Handle<IAnatomyModelView>> CurrentAnatomyModelViews;
    ObservableList<Handle<IAnatomyModelView>> CurrentSelectedAnatomyModelViews;
    ObservableList<Handle<IAnatomyModelView>> CurrentHideAnatomyModelViews;
    /// Of a scene model, or of the hotpoint editor.
    ObservableList<Handle<IModelView>> CurrentModelViews;
    ObservableList<Handle<IModelView>> CurrentSelectedModelViews;

    /// Asks for a part to be selected from outside the 3D view.
    Action<SceneObject*> SelectModelEvent;
    /// The model has handled a click, and the selection has changed by it. Both may carry null.
    Action<SceneObject*> ClickObject;
    Action<IAnatomyModelView*> ClickAnatomyModelView;
    /// An object and whether it is selected: from the 3D view to the tree menu, and back.
    Action<const Any&, bool> ClickedObjState;
    Action<const Any&, bool> ClickedBtnState;

    // Bars and panels

    Vec2 systemToolPos;
    /// With the spacing between items.
    float systemToolItemHeight = 0;
    BindableProperty<int> systemToolCount;
    /// What the name and information panels show.
    BindableProperty<std::shared_ptr<ModelInfomation>> ModelInfo;
    BindableProperty<bool> InfoPanelVisible;
    BindableProperty<float> AnatomyInfoPanelHeight;
    BindableProperty<bool> MenuListActive;
    /// The multi-select switch.
    BindableProperty<bool> RightMultiBtnActive;
    BindableProperty<bool> UIWindowActive;
    /// The switch 隐藏界面 is on: the windows that are not views of the UI manager go too.
    BindableProperty<bool> UIHidden;

    /// Show or switch controls. Their bar assigns these, so each has one handler at most.
    Action<bool> RightUIBtnActive;
    Action<bool> MarkUIBtnActive;
    Action<bool> HotUIBtnActive;
    Action<bool> AnimUIBtnActive;
    Action<bool> MenuUIBtnActive;

    Action<bool> SetEnableHotpoint;
    Action<bool> SetEnableMarkpoint;
    Action<bool> SetEnableMemuBtn;

    /// Forgets the parts and the selection of a model that is being unloaded.
    void Clear();

    void Describe(Fields& fields) override;
};

} // namespace soma::anatomy
