#pragma once

#include "display/viewer/IShowObjectView.h"
#include "ui/tree/TreeButtonView.h"

namespace soma {

/// A row of the structure tree. A click selects its part and folds or unfolds it; its eye hides and shows the part.
class ModelTreeButtonView : public TreeButtonView {
public:
    /// The first is shown while the row can be opened, the second while it can be closed.
    Handle<SceneObject> levelIconOpen, levelIconClose;
    Handle<Button> btn_visible;
    Handle<SceneObject> btn_visible_icon;

    void SetData(const std::shared_ptr<ITreeMenuData>& row) override;
    void RegistButtonEvent() override;
    void Describe(Fields& fields) override;

private:
    void Created() override;
    void SetVisibleIconState(bool state) { btn_visible_icon->SetActive(state); }
    void ToggleVisible();

    Handle<IShowObjectView> mView;
};

} // namespace soma
