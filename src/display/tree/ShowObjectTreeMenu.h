#pragma once

#include "ui/tree/TreeMenuController.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// The bar that opens the structure tree.
class ModelLeftControlBar : public ObjectShowerUIBase {
public:
    void InitView() override;
};

/// The shown model's parts as a list of rows that fold. Each opening starts with the top parts.
class ShowObjectTreeMenu : public ObjectShowerUIBase {
public:
    void InitView() override;
    void UpdateView(const Any& uiData) override;
    void HideView(const Action<>& action) override;

private:
    TreeMenuController mRows;
};

} // namespace soma
