#pragma once

#include "engine/animation/Tween.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// A toast: `ShowWindow("TipWindow", "保存成功")`. It slides in at the top and fades after a while, but for the manager
/// it stays shown, and the next tip uses it again.
class TipWindow : public CommonUIBase {
public:
    TipWindow() { UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::None}; }

    void UpdateView(const Any& uiData) override;
    void Update() override;

    void Open();
    void Close();

private:
    Tween FadeTo(float alpha);
    Tween SlideTo(float y);
    void StartCounting();

    bool mIsCounting = false;
    float mSecondsOpen = 0;
};

} // namespace soma
