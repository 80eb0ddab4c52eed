/*
 * Shows one model in the part viewer and connects its tool bars with the object manager, the
 * camera and the note windows. `OpenScene` fills the button lists, loads the model, and only then
 * sets up the camera, listens for part clicks and shows the bars. `SetModes` changes the two
 * working modes together with their buttons, and tools added by `AddTool` end both. `UnloadScene`
 * empties the lists and the manager, so that a later opening can fill them again.
 */
#include "shell/scenes/AtatomyShower.h"

#include "camera/CameraCode.h"
#include "camera/CameraControlManager.h"
#include "camera/CameraManage.h"
#include "camera/RotateCameraData.h"
#include "display/viewer/ShowObjectManager.h"
#include "display/windows/ModelViewWindow.h"
#include "engine/app/Application.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/render/Camera.h"
#include "media/audio/AudioManager.h"
#include "media/captures/ImageManager.h"
#include "media/notes/NoteController.h"
#include "ui/UIEventCode.h"
#include "ui/bars/UIGlobeVariable.h"

namespace soma {

namespace {

ShowObjectManager& Manager() {
    return ShowObjectManager::Instance();
}

void TellCamera(std::string_view code, const Any& message) {
    ManagerCenter::Dispatch(AreaCode::CAMERA, code, message);
}

void FitCamera(std::string_view preset) {
    TellCamera(CameraEventCode::CAM_EXCUTE, MessageData<Any, Any>{preset, Manager().RootShowObject()});
}

void Centre() {
    const IShowObjectView* part = Manager().CurrentClickedObject();
    // Without a clicked part the camera goes to the root of the model.
    TellCamera(CameraEventCode::CAM_MOVT_TO_TARGET, part ? &part->PartObject() : Manager().RootShowObject());
}

void ShowCapture() {
    ImageManager::Instance().Capture(CameraManage::Instance().CurrentCamera(), false,
                                     [](std::shared_ptr<Sprite> capture) { ShowWindow("ImageShowWinow", capture); });
}

constexpr const char* CannotOpen = "模型无法打开，请检查模型文件是否完整。";

std::string IconPath(std::string_view icon) {
    return fmt::format("UIImages/Icon/{}", icon);
}

} // namespace

void AtatomyShower::InitScene() {
    CameraControlManager::Instance().OnInit();
    Log::Info("分支测试");
    ImageManagerController::RegistScreenShots();
    SimpleContext::Regist<ModelViewManager>(std::make_shared<ModelViewManager>("ViewData", "NoteConfig.json"));
}

Routine AtatomyShower::OpenScene() {
    ActiveProgressBar(true);
    co_await LoadBundles(
        {"bundles/datas", "bundles/ui/common", "bundles/ui/ObjectShower", "bundles/prefabs/ModelSignLabel"});
    SetRightToolBar();
    SetTopBar();
    // The lists are published before the load, so they are in place when `ShowUI` opens the bars.
    UIGlobeVariable::RightButtonActions = rightBarAction;
    UIGlobeVariable::TopBarActions = TopBarAction;
    // After a failed load the scene stays open with only the message: no camera setup, no click
    // handler and no tool windows.
    if (!co_await IELoadModel(ModelID)) {
        ActiveProgressBar(false);
        ShowWindow("MessageBoxWinow", CannotOpen);
        co_return;
    }
    Log::Info("生成模型完毕！耗时：{}", Clock::RealTime() - mBuiltAt);
    ActiveOrbitCamera();
    // The camera gets its data before the preset is applied to it.
    TellCamera(CameraEventCode::CAM_INIT, resLoad->LoadAsset<RotateCameraData>("Bundles/Datas/EyeCameraData"));
    FitCamera(CameraPreset::RESET_AT_ONCE);
    Manager().ClickObjectAction.Add(this, &AtatomyShower::PartClicked);
    ActiveProgressBar(false);
    ShowUI();
}

// The ID is taken by value, so the coroutine owns its copy across the awaits below.
Task<bool> AtatomyShower::IELoadModel(std::string modelID) {
    const Action<> loaded([modelID] { SimpleContext::Get<ModelViewManager>()->SetConfigFileName(modelID); });
    if (!co_await Manager().LoadModelAsyn(modelID, OnProgress, loaded))
        co_return false;
    // The parts' spoken descriptions are the clip group of the model's name.
    if (AudioManager::Instance().GetAudioLoader())
        co_await AudioManager::Instance().LoadAsynAudios({modelID});
    co_return true;
}

void AtatomyShower::ShowUI() {
    ShowWindow("RightToolBar");
    ShowWindow("ModelLeftControlBar");
}

void AtatomyShower::PartClicked(IShowObjectView* part) {
    // A null part means that nothing is selected any more.
    part ? ShowWindow("SelectedObjectWindow", part) : HideWindow("SelectedObjectWindow");
}

void AtatomyShower::OnUpdate() {
    // The key is ignored while text is being typed, or an "a" in a note would reset the model.
    if (!Input::WasPressed(Key::A) || TextInput::IsActive())
        return;
    Manager().ResetAll();
    SetModes(false, false);
    TellCamera(CameraEventCode::CAM_EXCUTE, CameraPreset::RESET);
}

void AtatomyShower::SetTopBar() {
    TopBarAction->emplace_back("关 闭", "UIImages/CmnIcon/clear-button", [] { Application::Quit(); });
}

void AtatomyShower::SetRightToolBar() {
    AddTool("还  原", "还原", [] {
        FitCamera(CameraPreset::RESET);
        Manager().ResetAll();
    });
    AddTool("全  显", "全显", [] { Manager().ShowAll(); });
    AddTool("撤  销", "撤销", [] { Manager().UndoCommand(); });
    AddTool("居  中", "居中", Centre);
    // The other mode is always passed as false, so the two exclude each other. With 解剖 on,
    // pressing 拆解 calls `SetModes(true, false)`; pressing it again calls `SetModes(false, false)`.
    AddMode(mAssemble, "拆解", [this] { SetModes(!Manager().IsDisassemble(), false); });
    AddMode(mAnatomy, "解剖", [this] { SetModes(false, !Manager().IsAnatomyMode); });
    // Added without `AddTool`, so a capture leaves the current mode on.
    rightBarAction->emplace_back("截  屏", IconPath("截屏"), [] { ShowCapture(); });
    AddTool("笔  记", "笔记管理", [] { ShowWindow("ImageManagerWindow"); });
    AddTool("标  注", "标注", [] { ShowWindow("NoteControlWindow"); });
    AddTool("视  图", "笔记管理", [] { ShowWindow("ModelViewWindow"); });
}

void AtatomyShower::AddTool(std::string caption, std::string_view icon, std::function<void()> action) {
    rightBarAction->emplace_back(std::move(caption), IconPath(icon), ButtonAction::Click(this, [this, action] {
                                     // The action runs first and still finds the mode in which the
                                     // button was pressed.
                                     action();
                                     SetModes(false, false);
                                 }));
}

void AtatomyShower::AddMode(ModeButton& button, std::string_view icon, std::function<void()> toggle) {
    // Holds the button by reference, so it must be a member of the scene and not a local. `toggle`
    // is copied, as it is gone when this function returns.
    const auto pressed = [&button, toggle](const Any&, SceneObject& big, SceneObject& small) {
        // The two objects are known only from a press. They are stored before `toggle` runs,
        // because `SetModes` redraws the button through them.
        button.big = big;
        button.small = small;
        toggle();
    };
    rightBarAction->push_back(ButtonAction::WithButtons(button.offCaption, IconPath(icon), {this, pressed}));
}

void AtatomyShower::SetModes(bool assemble, bool anatomy) {
    Manager().SetDisassembleMode(assemble);
    Manager().IsAnatomyMode = anatomy;
    // Both buttons are redrawn on each change, so switching one mode on also restores the look of
    // the other.
    mAssemble.Show(assemble);
    mAnatomy.Show(anatomy);
}

void AtatomyShower::ModeButton::Show(bool on) const {
    // A button that was never pressed has no objects yet. Its mode cannot have been switched on
    // here either, so there is nothing to redraw.
    if (!big)
        return;
    SetButtonCaption(*big, on ? onCaption : offCaption);
    big->Get<Image>()->SetEnabled(on);
    small->Get<Image>()->SetEnabled(on);
}

void AtatomyShower::UnloadScene() {
    EyeSceneBase::UnloadScene();
    TellCamera(CameraEventCode::CAM_LIGHT, false);
    Manager().ClickObjectAction.RemoveAll(this);
    // `OpenScene` appends to these lists, so without clearing them a second visit would show each
    // button twice.
    rightBarAction->clear();
    TopBarAction->clear();
    UIGlobeVariable::RightButtonActions = nullptr;
    Manager().Clear();
    NoteController::Instance().Clear();
}

} // namespace soma
