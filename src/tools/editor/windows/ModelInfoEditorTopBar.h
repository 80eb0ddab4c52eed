#pragma once

#include "tools/editor/windows/AnatomyModelToolUIBase.h"
#include "tools/packaging/windows/ModelZipUIViewBase.h"

namespace soma {

/// Loads, saves and quits, and opens the other tools.
class ModelInfoEditorTopBar : public AnatomyModelToolUIBase {
public:
    ModelInfoEditorTopBar() : AnatomyModelToolUIBase(UIViewType::Fixed) {}

    void InitView() override;
};

/// Offers to load a model folder or a package.
class ModelInfoEditorSelectLoadFilePanel : public ModelZipUIViewBase {
public:
    void InitView() override;

private:
    Routine LoadFolder();
    Routine LoadZip();
};

} // namespace soma
