#pragma once

#include "anatomy/operations/AnatomyOperation.h"
#include "anatomy/showers/ModelShowerBase.h"

namespace soma::anatomy {

/// A model made of parts: it has an operation, and a first view that the camera goes back to on `RESET`.
class AnatomyModelShowerBase : public ModelShowerBase {
public:
    AnatomyModelShowerBase();

    AnatomyOperation anatomyOperation;
    /// Fitted to the screen; null until loaded.
    std::shared_ptr<CameraBasicData> initCameraData;

    void Freeze() override;
    void UnFreeze() override;
    void UnloadRoot() override;
    void Publish() override;
    void ResetCamera() override { MoveCameraTo(initCameraData); }
    virtual void Reset() { ResetCamera(); }

protected:
    /// Only the model on top listens.
    virtual void SetListening(bool listening);
    /// How far the camera steps back from the stored distance, on a square screen.
    virtual float FitDistance() const { return 1.5f; }

    void BeginLoading(const ModelAssetsInfo& assets) override;

    Handle<IMessenger> mMessenger;
};

/// The kind `ANATOMY`: clicks select parts, which light up, hide, turn into ghosts and can be dragged apart.
class AnatomyModelShower : public AnatomyModelShowerBase {
public:
    void Freeze() override;
    void UnFreeze() override;

    /// Flies to the part clicked last while it is shown, or else to the whole model.
    virtual void Forcus();
    /// Selects or deselects the part; null clears the selection.
    virtual void ClickObject(SceneObject* object);
    /// Tells the tree menu of a click, while that is open.
    virtual void ClickedObject(SceneObject* object);

protected:
    void SetListening(bool listening) override;
    void AddPart(SceneObject& part) override;
    Routine FinishLoading() override;

    void AddLitView(SceneObject& part);
    void MakeDraggable(SceneObject& part);

private:
    void PickFromMenu(const Any& picked, bool selected);
    void SyncMarkClick(SceneObject& object, const IMarkSelection* marks);
    void LockCameraForDrag();
    /// The camera stays locked while any pointer is still down: a second finger that lifts leaves the first dragging.
    void PointerLifted();
    void UnlockCamera();
    void DragModeChanged(bool enabled);

    bool mHasLockedCamera = false;
};

} // namespace soma::anatomy
