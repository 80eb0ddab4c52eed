/*
 * Ties the window's buttons to the image controller, which holds the cells and the pending
 * changes, while this code switches the controls between viewing and editing. Each showing leaves
 * edit mode and builds the cells anew, and hiding or disposing of the window clears them together
 * with what was not submitted.
 */
#include "media/captures/GalleryWindowBase.h"

namespace soma {

void GalleryWindowBase::InitView() {
    CommonUIBase::InitView();
    OnClick("Button_关闭", [this] { HideSelf(); });
    OnClick("Button_编辑", &GalleryWindowBase::ActiveEditor);
    OnClick("Button_删除", [this] { imageMgrController->Delete(); });
    OnClick("Button_保存", [this] {
        imageMgrController->Submit();
        DisactiveEditor();
    });
    OnToggle("Toggle_全选", [this](bool on) { imageMgrController->SelectAllAction(on); });
}

void GalleryWindowBase::UpdateView(const Any& uiData) {
    CommonUIBase::UpdateView(uiData);
    SetEditorUI(false);
    CreatePanels(Child("ThumbImagePanel"));
}

void GalleryWindowBase::HideView(const Action<>& action) {
    // The window's own clean-up is put in ahead of the caller's action.
    Action<> hidden(this, [this] {
        SetEditorUI(false);
        imageMgrController->Clear();
    });
    hidden.Add(action);
    CommonUIBase::HideView(hidden);
}

void GalleryWindowBase::Dispose() {
    if (imageMgrController)
        imageMgrController->Clear();
    CommonUIBase::Dispose();
}

void GalleryWindowBase::ActiveEditor() {
    SetEditorUI(true);
    imageMgrController->ActiveEditorAction();
}

void GalleryWindowBase::DisactiveEditor() {
    SetEditorUI(false);
    imageMgrController->DisactiveEditorAction();
}

void GalleryWindowBase::SetEditorUI(bool editing) {
    // Reset on the way in and on the way out, so that an earlier "all" does not carry over into
    // the next edit.
    Child<Toggle>("Toggle_全选").SetOn(false);
    Child("Button_编辑").SetActive(!editing);
    for (const char* control : {"Toggle_全选", "Button_保存", "Button_删除"})
        Child(control).SetActive(editing);
}

} // namespace soma
