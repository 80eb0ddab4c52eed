#pragma once

#include "engine/core/Action.h"

namespace soma::anatomy {

/// What the viewer's windows may ask for. Operations on the model are broadcast to the shower that is active.
class AnatomyUIController : public Object {
public:
    void OnSelectState(bool isMulti);
    void HideSelected();
    void HideOther();
    void SelectOther();
    void TransparentSelected();
    void TransparentOther();
    void OnResetModel();
    void Undo();
    void OnForcus();
    /// The take-apart and click-to-hide modes.
    void OnDragMove(bool on);
    void OnHideModel(bool on);

    /// On shows the marks of that kind alone; off hides the marks of both kinds.
    void OnMarkPoint(bool on);
    void OnHotPoint(bool on);

    /// Shows the capture in its window, then runs `shotCallBack`.
    void OnScreenShot(Action<> shotCallBack = {});
    void OnNote();
    void OnSetUp();
    void OnHelp();
    /// Freezes the windows that are shown, or brings them back.
    void OnHideUI(bool hide);
    void OnBackModel();
    void OnVisibleInfoPanle(bool visible);
};

} // namespace soma::anatomy
