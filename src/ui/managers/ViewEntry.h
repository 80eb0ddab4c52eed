#pragma once

#include <memory>
#include <string>

#include "ui/views/UIViewBase.h"

namespace soma {

/// A view in a manager's cache. It sees each hide through, and holds back a show that comes meanwhile.
class ViewEntry : public Object {
public:
    ViewEntry(std::string viewName, std::unique_ptr<UIViewBase> view)
        : name(std::move(viewName)), mView(std::move(view)) {}

    const std::string name;

    UIViewBase& View() const { return *mView; }

    /// `done` runs when the view says so, just before its object is deactivated.
    void Hide(Action<> done);
    bool IsHiding() const { return mHide != HideState::None; }
    /// Runs `show` now, or when the running hide has ended. A later one replaces it.
    void WhenNotHiding(Action<> show);
    void CancelWaitingShow() { mWaitingShow = {}; }

    /// Disposes the view; handles to the entry read as null from here on.
    void Retire();

private:
    enum class HideState { None, Running, Completing, Ended };

    void Settle();

    std::unique_ptr<UIViewBase> mView;
    HideState mHide = HideState::None;
    Action<> mWaitingShow;
};

} // namespace soma
