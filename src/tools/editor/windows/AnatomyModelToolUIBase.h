#pragma once

#include "framework/services/SimpleContext.h"
#include "tools/editor/ModelToolEditorMgr.h"
#include "ui/views/UIViewBase.h"

namespace soma {

/// The base of the information editor's windows.
class AnatomyModelToolUIBase : public UIViewBase {
protected:
    explicit AnatomyModelToolUIBase(UIViewType type = UIViewType::Normal, UIPierceType pierce = UIPierceType::None) {
        UIPath = "ModelTools";
        UIDisType = {type, UIViewMode::Normal, pierce};
    }

    void CloseOn(std::string_view button) {
        OnClick(button, [this] { HideSelf(); });
    }

    /// Of a row or a block, which are many with the same children.
    static void SetTextIn(SceneObject& object, std::string_view name, std::string text);

    Handle<anatomy::AnatomyViewModel> mAnatomy = ViewModelBinder::Add<anatomy::AnatomyViewModel>();
    Handle<ModelToolViewModel> mTool = ViewModelBinder::Add<ModelToolViewModel>();
    Handle<ModelToolEditorMgr> mEditor = SimpleContext::Get<ModelToolEditorMgr>();
    Handle<IMessenger> mMessenger = SimpleContext::Get<IMessenger>();
};

/// Tells the author that `what` has been saved, or why not. Gives whether it has.
bool ReportSave(const Result<>& saved, std::string_view what);

} // namespace soma
