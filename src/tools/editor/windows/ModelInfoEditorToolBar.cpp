/*
 * Translates buttons and toggles into viewer messages by way of two tables. Buttons broadcast a
 * bare event and toggles add their state; the bar does none of the operations itself. In return,
 * the counts of selected parts and of commands decide which buttons are available.
 */
#include "tools/editor/windows/ModelInfoEditorToolBar.h"

#include "anatomy/operations/AnatomyMessageType.h"
#include "anatomy/panels/ViewerControls.h"

namespace soma {

using namespace anatomy;

namespace {

using enum AnatomyMessageType;
using Command = std::pair<const char*, AnatomyMessageType>;

// A further button needs just a row here, as long as its event takes no argument.
constexpr Command Buttons[] = {{"Button_还原", RESET},          {"Button_隐藏选择", HIDE_SELECTION},
                               {"Button_孤立选择", HIDE_OTHER}, {"Button_反选其他", INVERT_SELECTION},
                               {"Button_后退", CANCEL},         {"Button_居中", FORCUS}};
constexpr Command Toggles[] = {{"Toggle_点击隐藏", ANATOMY}, {"Toggle_拆分", DRAG_MOVE}, {"Toggle_多选", SELECT_MULTI}};

} // namespace

void ModelInfoEditorToolBar::InitView() {
    AnatomyModelToolUIBase::InitView();
    for (const auto& [name, event] : Buttons)
        OnClick(name, [this, event] { mMessenger->Broadcast(event); });
    for (const auto& [name, event] : Toggles)
        OnToggle(name, [this, event](bool on) { mMessenger->Broadcast(event, on); });

    mAnatomy->LoadReset.Add(this, &ModelInfoEditorToolBar::OnReset);
    mAnatomy->CurrentSelectedCount.AddListener(this, &ModelInfoEditorToolBar::SetButtonEnabel);
    mAnatomy->CmdStackCount.AddListener(this, &ModelInfoEditorToolBar::SetCancelButtonEnable);
    // The buttons start out unavailable and follow the counts from then on.
    SetButtonEnabel(0);
    SetCancelButtonEnable(0);
}

void ModelInfoEditorToolBar::SetButtonEnabel(int selectedCount) {
    for (const auto* name : {"Button_隐藏选择", "Button_孤立选择", "Button_反选其他"})
        SetAvailable(Child<Button>(name), selectedCount > 0);
}

void ModelInfoEditorToolBar::SetCancelButtonEnable(int undoCount) {
    SetAvailable(Child<Button>("Button_后退"), undoCount > 0);
}

void ModelInfoEditorToolBar::OnReset() {
    // SetOn and not the silent form, so that the handler also broadcasts SELECT_MULTI with false.
    Child<Toggle>("Toggle_多选").SetOn(false);
    UIObject->Get<ToggleGroup>()->SetAllOff();
}

} // namespace soma
