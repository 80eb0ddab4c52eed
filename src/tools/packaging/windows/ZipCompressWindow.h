#pragma once

#include "tools/packaging/windows/ModelZipUIViewBase.h"

namespace soma {

/// Sets the folder for all later packages. Its data is the file name of the package in hand.
class ZipCompressWindow : public ModelZipUIViewBase {
public:
    void InitView() override;
    void UpdateView(const Any& uiData) override;

private:
    Routine ChooseFolder();
    void Confirm();

    /// Chosen since the window was shown, and not yet stored.
    std::string mFolder;
};

} // namespace soma
