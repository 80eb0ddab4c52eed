#pragma once

#include "engine/canvas/text/Text.h"
#include "tools/packaging/windows/ModelZipUIViewBase.h"

namespace soma {

/// Extracts the package that was picked and loads its model. Its data is the package's file name.
class ReadZipAssetWindow : public ModelZipUIViewBase {
public:
    void InitView() override;
    void UpdateView(const Any& uiData) override;
    void HideView(const Action<>& action) override;
    void Update() override;

private:
    enum class Step { Idle, Extracting, Loading };

    void SetStep(Step step);
    void Extract();
    void StartExtracting();
    void ShowProgress();
    Text& NextLine();
    void LoadModel(const std::string& folder);
    void GiveUp(const std::string& reason);

    Step mStep = Step::Idle;
    std::string mEntry;
    /// Kept for later runs; the first `mLinesUsed` are shown.
    std::vector<Handle<Text>> mLines;
    std::size_t mLinesUsed = 0;
};

} // namespace soma
