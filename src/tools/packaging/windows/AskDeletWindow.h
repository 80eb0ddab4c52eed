#pragma once

#include "tools/packaging/windows/ModelZipUIViewBase.h"

namespace soma {

/// Asks before a package is replaced. Its data is the package's path, and the show's action is run on OK.
class AskDeletWindow : public ModelZipUIViewBase {
public:
    Action<> ConfirmButtonAction;

    void InitView() override;
    void UpdateView(const Any& uiData) override;
    void ShowView(const Action<>& action) override;
    void ShownAgain(const Action<>& action) override { ConfirmButtonAction = action; }
    void Dispose() override;

private:
    void Confirm();
};

} // namespace soma
