#pragma once

#include "media/captures/ImageManagerController.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// A window that lists a capture folder, with an edit mode in which captures are renamed and deleted. Its template is
/// made of the widgets in assets/widgets/Gallery.xml.
class GalleryWindowBase : public CommonUIBase {
public:
    void InitView() override;
    /// Leaves edit mode and lists the folder afresh.
    void UpdateView(const Any& uiData) override;
    void HideView(const Action<>& action) override;
    void Dispose() override;

    void ActiveEditor();
    void DisactiveEditor();

protected:
    /// Shows the controls of one mode and hides those of the other.
    virtual void SetEditorUI(bool editing);
    /// Calls `CreatePanelList` with the type of the folder's index.
    virtual void CreatePanels(SceneObject& cell) = 0;

    /// A derived class sets it before `InitView`.
    Handle<ImageManagerController> imageMgrController;
};

} // namespace soma
