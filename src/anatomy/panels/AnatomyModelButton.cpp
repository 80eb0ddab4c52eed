/*
 * Turns the model buttons into controller calls and keeps their state in step with the view model.
 * Undo follows the command count, and a reset raised through LoadReset switches the three mode
 * toggles off here and lets the other windows clear themselves too.
 */
#include "anatomy/panels/AnatomyModelButton.h"

#include "anatomy/panels/ViewerControls.h"

namespace soma::anatomy {

void AnatomyModelButton::InitView() {
    mGroup = UIObject->Get<ToggleGroup>();
    mUndo = Child<Button>("Button_撤销");
    Forward("Button_撤销", &AnatomyUIController::Undo);
    OnClick("Button_重置", &AnatomyModelButton::ResetModel);
    OnClick("Button_居中", &AnatomyModelButton::Center);
    mHide = OnToggle("Toggle_隐藏", [this](bool on) { mController->OnHideModel(on); });
    mDrag = OnToggle("Toggle_拆解", [this](bool on) { mController->OnDragMove(on); });
    mSelectMulti = OnToggle("Toggle_多选", &AnatomyModelButton::SetMultiSelect);

    mViewModel->LoadReset.Add(this, &AnatomyModelButton::OnReset);
    mViewModel->CmdStackCount.AddListener(this, &AnatomyModelButton::SetCancelButtonEnable);
    mViewModel->RightUIBtnActive = {this, &AnatomyModelButton::SetActive};
    // SetMultiSelect runs on later changes only, so the view model takes the template's starting
    // state here.
    mViewModel->RightMultiBtnActive.SetValue(mSelectMulti->IsOn());
    SetCancelButtonEnable(0);
    SetActive(false);
}

void AnatomyModelButton::SetCancelButtonEnable(int undoCount) {
    if (undoCount > 0)
        Log::Info("{}", mUndo->Owner().Name());
    SetAvailable(*mUndo, undoCount > 0);
}

// Reset and centre are left out of the list and stay usable for every model.
void AnatomyModelButton::SetActive(bool active) {
    for (const auto* name : {"Button_撤销", "Separator", "Toggle_隐藏", "Toggle_拆解", "Toggle_多选"})
        Child(name).SetActive(active);
}

void AnatomyModelButton::ResetModel() {
    // The windows leave their modes first, then the model is reset, and the name line is restored
    // last, after anything the earlier steps may have put there.
    mViewModel->LoadReset();
    mController->OnResetModel();
    mGroup->SetAllOff();
    // Nothing is selected any more, so the name line must not go on naming a part.
    mViewModel->ModelInfo.SetValue(mViewModel->CurrentModelInfomation);
}

void AnatomyModelButton::Center() {
    mController->OnForcus();
    mGroup->SetAllOff();
}

void AnatomyModelButton::SetMultiSelect(bool on) {
    mController->OnSelectState(on);
    mViewModel->RightMultiBtnActive.SetValue(on);
}

void AnatomyModelButton::OnReset() {
    mDrag->SetOn(false);
    mSelectMulti->SetOn(false);
    mHide->SetOn(false);
}

} // namespace soma::anatomy
