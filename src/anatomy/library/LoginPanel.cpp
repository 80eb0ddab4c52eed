/*
 * Shows the form and ties its controls to the shared `AnatomyViewModel`: an edit is trimmed,
 * stored as the account id and clears the error shown, and the button leads to `Confirm`, which
 * checks the id as a folder name before `ButtonAction` is raised.
 */
#include "anatomy/library/LoginPanel.h"

#include "anatomy/library/LibraryPaths.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Strings.h"
#include "engine/io/Preferences.h"
#include "framework/binding/ViewModelBinder.h"
#include "resources/builtin/ResKit.h"
#include "ui/UIUtil.h"
#include "ui/managers/UIManager.h"

namespace soma::anatomy {

namespace {

constexpr std::string_view AuthorKey = "SOMA.AuthorID";

} // namespace

LoginPanel::LoginPanel() : UIObject(ResKit::LoadGameObject("UI/LoginPanel")) {
    UIUtil::AnchorUIChild(*UIManager::Instance().CanvasObject(), *UIObject);
    InputField& input = *UIObject->GetInChildren<InputField>();
    input.OnValueChanged.Add(this, [this](const std::string& text) {
        ViewModelBinder::Add<AnatomyViewModel>().AuthorID = strings::Trim(text);
        SetError("");
    });
    input.SetValue(Preferences::GetString(AuthorKey));
    // Typing replaces the account offered.
    input.Focus();
    UIObject->GetInChildren<Button>()->OnClick.Add(this, &LoginPanel::Confirm);
}

void LoginPanel::SetError(const std::string& error) const {
    UIObject->FindDescendant("error")->Get<Text>()->text = error;
}

void LoginPanel::Dispose() {
    ButtonAction = {};
    // Also reached from the destructor, when the form may be gone already.
    if (UIObject)
        UIObject->DestroyNow();
}

// An empty id passes unchecked and is not remembered, so the id stored by an earlier run stays. A
// refused id returns before both the saving and the action.
void LoginPanel::Confirm() {
    const auto& choice = ViewModelBinder::Add<AnatomyViewModel>();
    if (!choice.AuthorID.empty()) {
        if (const auto folder = AccountFolder(choice); !folder) {
            Log::Warning("{}", folder.error());
            return SetError("账号不能是 . 或 ..，也不能含有 / 或 \\");
        }
        std::ignore = Preferences::Set(AuthorKey, choice.AuthorID);
    }
    ButtonAction();
}

} // namespace soma::anatomy
