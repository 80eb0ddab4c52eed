#pragma once

#include "tools/editor/windows/AnatomyModelToolUIBase.h"

namespace soma {

/// The viewer's operations on the model, for reaching the parts that are to be described.
class ModelInfoEditorToolBar : public AnatomyModelToolUIBase {
public:
    void InitView() override;

private:
    void SetButtonEnabel(int selectedCount);
    void SetCancelButtonEnable(int undoCount);
    void OnReset();
};

} // namespace soma
