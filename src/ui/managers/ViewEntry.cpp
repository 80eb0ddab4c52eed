#include "ui/managers/ViewEntry.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace soma {

void ViewEntry::Hide(Action<> done) {
    CancelWaitingShow();
    if (mHide == HideState::Completing)
        return done();
    mHide = HideState::Running;
    const auto complete = [this, done] {
        if (mHide != HideState::Running)
            return;
        mHide = HideState::Completing;
        Guarded(done);
        mHide = HideState::Ended;
        // The view deactivates its object after this returns, so a show has to wait a little longer.
        World::AtEndOfFrame({this, &ViewEntry::Settle});
    };
    mView->HideView({this, complete});
    Settle();
}

void ViewEntry::WhenNotHiding(Action<> show) {
    if (IsHiding())
        mWaitingShow = std::move(show);
    else
        show();
}

void ViewEntry::Retire() {
    EndLife();
    CancelWaitingShow();
    Guarded([this] { mView->Dispose(); });
}

void ViewEntry::Settle() {
    if (mHide != HideState::Ended)
        return;
    mHide = HideState::None;
    std::exchange(mWaitingShow, {})();
}

} // namespace soma
