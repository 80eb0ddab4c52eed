#pragma once

#include "anatomy/operations/IModelView.h"
#include "engine/render/Highlighter.h"

namespace soma::anatomy {

/// The view of an object that is no part: a marker in the hotpoint editor, or a piece of a scene model. It is outlined
/// in green when selected.
class HotpointModelView : public Object, public IModelView {
public:
    HotpointModelView(std::string id, SceneObject& object);

    std::string ID() const override { return mId; }
    void SetID(std::string id) { mId = std::move(id); }
    SceneObject* Trans() const override { return mObject; }
    void SetTrans(SceneObject* object) { mObject = object; }
    /// Only the owner changes it.
    bool State() const override { return mState; }
    void SetState(bool state) { mState = state; }

    /// At scale one, or, when its object has a `SteadySizer`, at the size that gives from then on.
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }
    void OnReset() override;
    void SetHighlight() override;
    void SetNoHighlight() override;
    void Dispose() override;
    /// Of this object alone. Does nothing without a mesh renderer.
    void SetColor(Color color);

private:
    void SetShown(bool shown);

    std::string mId;
    Handle<SceneObject> mObject;
    Handle<Highlighter> mHighlighter;
    bool mState = false;
};

} // namespace soma::anatomy
