#pragma once

#include "anatomy/panels/ViewerWindow.h"

namespace soma::anatomy {

/// Reset, centre, undo, and the switches of the three modes.
class AnatomyModelButton : public ViewerWindow {
public:
    void InitView() override;

private:
    void SetCancelButtonEnable(int undoCount);
    /// Shows or hides the controls that only some kinds of model answer.
    void SetActive(bool active);
    void ResetModel();
    void Center();
    void SetMultiSelect(bool on);
    void OnReset();

    Handle<Button> mUndo;
    Handle<Toggle> mHide;
    Handle<Toggle> mDrag;
    Handle<Toggle> mSelectMulti;
    /// Click-to-hide and take-apart, which exclude each other.
    Handle<ToggleGroup> mGroup;
};

} // namespace soma::anatomy
