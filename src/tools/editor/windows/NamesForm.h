#pragma once

#include "engine/canvas/controls/InputField.h"
#include "tools/editor/windows/AnatomyModelToolUIBase.h"

namespace soma {

/// A modal form with a Chinese name, an English name and a text.
class NamesForm : public AnatomyModelToolUIBase {
public:
    void InitView() override;

protected:
    NamesForm() : AnatomyModelToolUIBase(UIViewType::Popup, UIPierceType::WithBg) {}

    void Fill(std::string nameCN, std::string nameEN, std::string content);
    /// Gives whether the form may close.
    virtual bool Confirm() = 0;

    Handle<InputField> mNameCN;
    Handle<InputField> mNameEN;
    Handle<InputField> mContent;
};

} // namespace soma
