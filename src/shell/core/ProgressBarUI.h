#pragma once

#include "engine/canvas/controls/ScrollBar.h"
#include "engine/canvas/text/Text.h"
#include "shell/core/ProgressBarBase.h"

namespace soma {

/// The loading bar, above all else on the UI canvas.
class ProgressBarUI : public ProgressBarBase {
public:
    Handle<Text> InfoText;
    /// Its handle's size shows the progress. By default the first scroll bar below this object.
    Handle<ScrollBar> ProgressBarObj;

    void SetInfo(std::string info) override;
    void Show() override;
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void SetProgressBar(float value) override;
};

} // namespace soma
