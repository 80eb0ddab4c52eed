/*
 * Finds the controls of one gallery cell, passes their events on to the public actions, and
 * switches the cell between viewing and editing. The lambdas look the actions up when an event
 * arrives, so a gallery can attach its handlers after construction.
 */
#include "media/captures/ThumbImagePanel.h"

#include "framework/util/Util.h"

namespace soma {

ThumbImagePanel::ThumbImagePanel(SceneObject& panel)
    : Panel(panel),
      mPreview(Util::GetChildComponent<Button>(panel, "Button_Preview")),
      mThumb(Util::GetChildComponent<Image>(panel, "Button_Preview")),
      mNameField(Util::GetChildComponent<InputField>(panel, "InputField")),
      mTick(Util::GetChildComponent<Toggle>(panel, "Button_Selected")) {
    Init();
}

void ThumbImagePanel::Init() {
    mTick->OnValueChanged.Add(this, [this](bool on) { SelectedButtonAction(on); });
    mNameField->OnEndEdit.Add(this, [this](const std::string& text) { InputEndEditAction(text); });
    mPreview->OnClick.Add(this, [this] { PriviewButtonAction(); });
}

void ThumbImagePanel::ActiveEditor() {
    // Clears a tick left from an earlier edit before the toggle appears again.
    mTick->SetOn(false);
    SetEditing(true);
}

void ThumbImagePanel::DisactiveEditor() {
    SetEditing(false);
}

void ThumbImagePanel::SetEditing(bool editing) {
    mPreview->SetInteractable(!editing);
    mNameField->SetInteractable(editing);
    mTick->Owner().SetActive(editing);
}

void ThumbImagePanel::Destroy() {
    // The handlers go first, so nothing that happens while the cell is torn down can call back
    // into them.
    SelectedButtonAction.Clear();
    InputEndEditAction.Clear();
    PriviewButtonAction.Clear();
    Dispose();
}

void ThumbImagePanel::Dispose() {
    // The object may already be gone, yet `EndLife` has to run either way.
    if (Panel)
        Panel->DestroyNow();
    EndLife();
}

} // namespace soma
