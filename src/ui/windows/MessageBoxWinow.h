#pragma once

#include "ui/views/CommonUIBase.h"

namespace soma {

/// A question with two answers. Its data is the text, or a `MessageData` of the text and the actions:
/// `<std::string, Action<>>` (confirm), `<Any, Action<>, Action<>>` or `<Any, Any, Action<>>` (confirm and cancel), or
/// a `Question`, which may also name what confirming does. The show's own action, if there is one, is the confirm
/// action:
///
///     ShowWindow("MessageBoxWinow", "确定删除吗？", {this, &Gallery::Delete});
///
/// The confirm action runs once the box has gone, and the cancel action at once.
class MessageBoxWinow : public CommonUIBase {
public:
    struct Question {
        std::string text{};
        Action<> confirm{};
        Action<> cancel{};
        /// The caption of "Button-确定".
        std::string confirmCaption = "确定";
    };

    MessageBoxWinow() { UIDisType = {UIViewType::Popup, UIViewMode::Normal, UIPierceType::WithBg}; }

    void InitView() override;
    void UpdateView(const Any& uiData) override;
    void ShowView(const Action<>& action) override;
    void ShownAgain(const Action<>& action) override;
    void HideView(const Action<>& action) override;
    /// As the cancel button.
    bool Escape() override {
        Cancel();
        return true;
    }
    void Dispose() override;

private:
    void Confirm();
    void Cancel();

    Question mQuestion;
    /// The buttons can still be hit while the box fades.
    bool mTakesAnswer = false;
};

} // namespace soma
