#include "tools/editor/windows/NamesForm.h"

namespace soma {

void NamesForm::InitView() {
    AnatomyModelToolUIBase::InitView();
    mNameCN = Child<InputField>("InputField_nameCN");
    mNameEN = Child<InputField>("InputField_nameEN");
    mContent = Child<InputField>("InputField_content");
    CloseOn("Button_close");
    CloseOn("Button_cancel");
    OnClick("Button_confirm", [this] {
        if (Confirm())
            HideSelf();
    });
}

void NamesForm::Fill(std::string nameCN, std::string nameEN, std::string content) {
    mNameCN->SetValue(std::move(nameCN));
    mNameEN->SetValue(std::move(nameEN));
    mContent->SetValue(std::move(content));
}

} // namespace soma
