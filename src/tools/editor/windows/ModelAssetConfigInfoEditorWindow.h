#pragma once

#include "tools/editor/windows/NamesForm.h"

namespace soma {

/// Edits the names and the description of the model itself.
class ModelAssetConfigInfoEditorWindow : public NamesForm {
public:
    void InitView() override;
    void ShowView(const Action<>& action) override;

    [[nodiscard]] Result<> SaveConfig();

private:
    void UpdateInfo();
    /// After a failed save the form stays open with what was typed.
    bool Confirm() override { return ReportSave(SaveConfig(), "资源配置"); }
};

} // namespace soma
