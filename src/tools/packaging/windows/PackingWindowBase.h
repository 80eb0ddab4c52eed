#pragma once

#include "tools/packaging/windows/FolderList.h"
#include "tools/packaging/windows/ModelZipUIViewBase.h"

namespace soma {

/// What the two windows that write packages share: starting a run and following it. Their templates have the group
/// "Form", which is disabled meanwhile, a "ProgressBar" and a line of text.
class PackingWindowBase : public ModelZipUIViewBase {
public:
    void InitView() override;
    /// A package that is being written is finished, but nothing follows it.
    void HideView(const Action<>& action) override;
    void Update() override;

protected:
    enum class Existing { Ask, Replace };

    explicit PackingWindowBase(std::string statusName) : mStatusName(std::move(statusName)) {}

    /// The folder of the model in the editor; empty without one.
    static std::string LoadedModelFolder();
    /// Says why, if it gives false.
    bool CanPack(const FolderList& list);
    void Pack(const FolderList& list, const std::string& package, Existing existing);
    virtual void Packed() {}

    void ShowSaveFolderWindow(const std::string& package);
    void ShowFailure(const std::string& text);

private:
    void StartPacking();
    void SetPacking(bool isPacking);
    void ShowStatus(std::string text, float percent);

    std::string mStatusName;
    bool mIsPacking = false;
};

} // namespace soma
