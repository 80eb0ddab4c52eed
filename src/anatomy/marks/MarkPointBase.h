#pragma once

#include "anatomy/marks/MarkPin.h"
#include "framework/core/IDisposable.h"

namespace soma::anatomy {

/// The markers of one row of the hotpoint table, which come and go together.
class MarkPointBase : public Object, public virtual IDisposable {
public:
    using Records = std::vector<std::shared_ptr<HotPointInfo>>;

    virtual void OnUpdate() {}
    /// Destroys the markers, as the destructor does.
    virtual void Clear() = 0;
    void Dispose() override { Clear(); }

protected:
    /// For the derived constructor. A record that is malformed is logged and left out.
    void OnCreate(SceneObject& root, const Records& records);
    virtual Result<> AddMarker(SceneObject& root, const HotPointInfo& record) = 0;
};

/// Round buttons on stems. A click makes one the viewer's selected object.
class MarkPointCircleButton final : public MarkPointBase {
public:
    MarkPointCircleButton(SceneObject& root, const Records& records) { OnCreate(root, records); }
    ~MarkPointCircleButton() override { Clear(); }

    void OnUpdate() override;
    void Clear() override;

private:
    Result<> AddMarker(SceneObject& root, const HotPointInfo& record) override;

    std::vector<MarkPin> mPins;
    MarkPinBatch mBatch;
};

class MarkPointSphereShot final : public MarkPointBase {
public:
    MarkPointSphereShot(SceneObject& root, const Records& records) { OnCreate(root, records); }
    ~MarkPointSphereShot() override { Clear(); }

    void Clear() override;

private:
    Result<> AddMarker(SceneObject& root, const HotPointInfo& record) override;

    std::vector<Handle<SceneObject>> mSpheres;
};

/// Flat buttons that follow their points over the canvas tagged "MarkLabel". Without it there are none.
class MarkPointUIButton final : public MarkPointBase {
public:
    MarkPointUIButton(SceneObject& root, const Records& records);
    ~MarkPointUIButton() override { Clear(); }

    void OnUpdate() override;
    void Clear() override;

private:
    struct Marker {
        Handle<SceneObject> button;
        Vec3 worldPoint;
    };

    Result<> AddMarker(SceneObject& root, const HotPointInfo& record) override;

    Handle<SceneObject> mCanvas;
    std::vector<Marker> mMarkers;
};

} // namespace soma::anatomy
