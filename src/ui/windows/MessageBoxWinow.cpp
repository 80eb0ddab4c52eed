/*
 * Asks a question and runs one of two actions for the answer. UpdateView turns the data into
 * mQuestion as a whole, so a confirm action given to ShowView or ShownAgain lasts only if it comes
 * after that. mTakesAnswer is up from ShowView to HideView, and outside that span both answers are
 * ignored.
 */
#include "ui/windows/MessageBoxWinow.h"

#include "engine/core/Log.h"
#include "framework/bus/MessageData.h"

namespace soma {
namespace {

MessageBoxWinow::Question ReadQuestion(const Any& data) {
    if (const auto* question = data.As<MessageBoxWinow::Question>())
        return *question;
    // A plain text leaves both actions empty and the caption at its default.
    if (const auto* text = data.As<std::string>())
        return {*text};
    if (const auto* message = data.As<MessageData<std::string, Action<>>>())
        return {message->Arg1, message->Arg2};
    if (const auto* message = data.As<MessageData<Any, Action<>, Action<>>>())
        return {message->Arg1.ToString(), message->Arg2, message->Arg3};
    if (const auto* message = data.As<MessageData<Any, Any, Action<>>>()) {
        // The second argument is untyped here, so anything that is not an action counts as no
        // confirm action.
        const auto* confirm = message->Arg2.As<Action<>>();
        return {message->Arg1.ToString(), confirm ? *confirm : Action<>(), message->Arg3};
    }
    // Data of another type gives an empty question, for which UpdateView shows its fallback text.
    return {};
}

} // namespace

void MessageBoxWinow::InitView() {
    CommonUIBase::InitView();
    OnClick("Button-确定", &MessageBoxWinow::Confirm);
    OnClick("Button-取消", &MessageBoxWinow::Cancel);
}

void MessageBoxWinow::UpdateView(const Any& uiData) {
    CommonUIBase::UpdateView(uiData);
    Log::Info("{}", uiData.TypeName());
    mQuestion = ReadQuestion(uiData);
    SetText("WarnnigText", mQuestion.text.empty() ? "不知道什么消息!!!!!!!!" : mQuestion.text);
    SetText("Button-确定/Text", mQuestion.confirmCaption);
}

void MessageBoxWinow::ShowView(const Action<>& action) {
    UIObject->SetActive(true);
    // The last disappear has left the children switched off.
    if (interfaceAnimMgr)
        interfaceAnimMgr->startAppear(true);
    mTakesAnswer = true;
    ShownAgain(action);
}

void MessageBoxWinow::ShownAgain(const Action<>& action) {
    // An empty action must not wipe out the one that came with the data.
    if (action)
        mQuestion.confirm = action;
}

void MessageBoxWinow::HideView(const Action<>& action) {
    mTakesAnswer = false;
    CommonUIBase::HideView(action);
}

void MessageBoxWinow::Confirm() {
    if (!mTakesAnswer)
        return;
    // The name and the action are copied into the closure, because it runs after the hide, when
    // mQuestion may have been replaced or cleared.
    HideSelf([name = UIPrefabName(), confirm = mQuestion.confirm] {
        Log::Info("隐藏界面{}", name);
        confirm();
    });
}

void MessageBoxWinow::Cancel() {
    if (!mTakesAnswer)
        return;
    HideSelf();
    mQuestion.cancel();
}

void MessageBoxWinow::Dispose() {
    mQuestion = {};
    CommonUIBase::Dispose();
}

} // namespace soma
