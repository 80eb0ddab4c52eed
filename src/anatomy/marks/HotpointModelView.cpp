/*
 * Wraps one scene object as a selectable view, through handles that are checked before use, so
 * calls after the object is gone do nothing. Showing and hiding work through its scale.
 */
#include "anatomy/marks/HotpointModelView.h"

#include "engine/render/Renderer.h"
#include "engine/render/SteadySize.h"

namespace soma::anatomy {

HotpointModelView::HotpointModelView(std::string id, SceneObject& object)
    : mId(std::move(id)), mObject(object), mHighlighter(object.GetOrAdd<Highlighter>()) {}

// Leaves `mState` alone, as that belongs to the owner.
void HotpointModelView::OnReset() {
    SetNoHighlight();
    Show();
}

void HotpointModelView::SetHighlight() {
    if (mHighlighter)
        mHighlighter->On(colors::Green, 0);
}

void HotpointModelView::SetNoHighlight() {
    if (mHighlighter)
        mHighlighter->Off();
}

void HotpointModelView::Dispose() {
    if (mObject)
        mObject->Destroy();
}

void HotpointModelView::SetColor(Color color) {
    if (auto* renderer = mObject ? mObject->Get<MeshRenderer>() : nullptr)
        renderer->FirstMaterial()->baseColor = color;
}

void HotpointModelView::SetShown(bool shown) {
    if (!mObject)
        return;
    // Scaling to zero leaves the object active, so its components go on running.
    mObject->SetLocalScale(shown ? 1.f : 0.f);
    // Hidden, the sizer would show it again after the frame's updates.
    if (auto* sizer = mObject->Get<SteadySizer>()) {
        sizer->SetEnabled(shown);
        // The scale was just set to one; this gives the right size at once instead of at the
        // sizer's next update.
        if (shown)
            sizer->Apply();
    }
}

} // namespace soma::anatomy
