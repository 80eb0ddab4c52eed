/*
 * Asks for a name and passes the capture to the gallery's controller to be stored. `UpdateView`
 * unpacks the sprite and the controller, keeps the sprite's texture and proposes a name made from
 * the time. `Save` hands these over, and its completion hides the window.
 */
#include "media/captures/SaveImageWinow.h"

#include "engine/core/Log.h"
#include "framework/util/Util.h"
#include "resources/files/FileUtil.h"
#include "resources/files/PathUtil.h"
#include "ui/UIEventCode.h"

namespace soma {

SaveImageWinow::SaveImageWinow() {
    UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::WithBg};
}

void SaveImageWinow::InitView() {
    CommonUIBase::InitView();
    if (const auto created = FileUtil::CreateFolder(PathUtil::GetWritePath() + "Images"); !created)
        Log::Error("{}", created.error());
    mName = Child<InputField>("InputField");
    OnClick("Button-确定", &SaveImageWinow::Save);
    OnClick("Button-取消", [this] { HideSelf(); });
}

void SaveImageWinow::UpdateView(const Any& uiData) {
    const auto* given = uiData.As<MessageData<Any, Any>>();
    // Data of another type is read as an empty message, so a null `given` is never dereferenced.
    const auto data = given ? *given : MessageData<Any, Any>{};
    Log::Info("{}", data.Arg1.ToString());
    const Sprite* sprite = data.Arg1.Get<Sprite>();
    mTexture = sprite ? sprite->texture : nullptr;
    mController = data.Arg2.Get<ImageManagerController>();
    mName->SetValue(Util::CreateIDByTime());
}

void SaveImageWinow::HideView(const Action<>& action) {
    // At once, so that a second click while the window fades saves nothing.
    mTexture = nullptr;
    // The name is emptied only once the window is hidden, ahead of the caller's own action.
    Action<> hidden(this, [this] { mName->SetValue(""); });
    hidden.Add(action);
    CommonUIBase::HideView(hidden);
}

void SaveImageWinow::Save() {
    // Held here, since the completion hides the window while the controller is still at work.
    const auto texture = mTexture;
    if (!texture || !mController)
        return;
    // A field that the user has emptied falls back to a fresh name made from the time.
    const std::string name = mName->Value().empty() ? Util::CreateIDByTime() : mName->Value();
    // On failure nothing here hides the window, so the texture and the typed name remain for
    // another try.
    if (!mController->SaveImage(name, *texture, {this, [this] { HideSelf(); }}))
        ShowWindow("TipWindow", "保存失败");
}

} // namespace soma
