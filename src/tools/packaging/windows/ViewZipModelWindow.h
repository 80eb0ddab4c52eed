#pragma once

#include "tools/packaging/windows/PackingWindowBase.h"

namespace soma {

/// Writes one package of a main model and its sub-models, starting from the model that is loaded.
class ViewZipModelWindow : public PackingWindowBase {
public:
    ViewZipModelWindow() : PackingWindowBase("Text (1)") {}

    void InitView() override;
    void ShowView(const Action<>& action) override;
    void HideView(const Action<>& action) override;

private:
    void AddWithSubModels(const std::string& folder);
    void AddRow(const std::string& folder);
    Routine SelectFolder();
    void MainChosen(int index);
    std::string Package() const;
    void Save();

    FolderList mFolders;
};

} // namespace soma
