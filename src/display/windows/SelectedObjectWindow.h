#pragma once

#include "display/viewer/IShowObjectView.h"
#include "display/viewer/ModelData.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// Describes the clicked part or sign label, which is its data, and acts on the selection.
class SelectedObjectWindow : public ObjectShowerUIBase {
public:
    static constexpr float InfoBgWidth = 528, InfoBgHeight = 256.6f;
    static constexpr float BgWidth = 540, BgMinHeight = 170, BgMaxHeight = 404;

    void InitView() override;
    void UpdateView(const Any& uiData) override;

    void SetInfo(const std::string& infoID);
    void FoldInfoPanel() { SetHeights(0, BgMinHeight); }
    void OpenInfoPanel() { SetHeights(InfoBgHeight, BgMaxHeight); }

private:
    void BindMedia();
    void BindToggles();
    void SetVisible(bool hidden);
    void SetTranspanretState(bool xray);
    /// Sets the toggles and their captions, and acts on nothing.
    void ShowState(bool hidden, bool xray);
    void SetHeights(float info, float window);

    /// Null while a label is shown.
    Handle<IShowObjectView> mCurrentObjectView;
    ModelInfo mDetail;
};

} // namespace soma
