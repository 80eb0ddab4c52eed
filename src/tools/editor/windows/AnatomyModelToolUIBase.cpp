/*
 * Fills named texts below an object and reports how a save went.
 */
#include "tools/editor/windows/AnatomyModelToolUIBase.h"

#include "engine/canvas/text/Text.h"
#include "tools/DialogUtil.h"
#include "ui/UIEventCode.h"

namespace soma {

void AnatomyModelToolUIBase::SetTextIn(SceneObject& object, std::string_view name, std::string text) {
    Handle(object.FindDescendant(name))->Get<Text>()->text = std::move(text);
}

bool ReportSave(const Result<>& saved, std::string_view what) {
    if (saved)
        ShowWindow("TipWindow", fmt::format("{}已保存", what));
    else
        ReportFailure(fmt::format("{}保存失败\n{}", what, saved.error()));
    // The outcome is handed on so that a caller can report and branch in one step.
    return saved.has_value();
}

} // namespace soma
