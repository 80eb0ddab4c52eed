#pragma once

#include "anatomy/AnatomyViewModel.h"
#include "anatomy/marks/HotpointModelView.h"
#include "display/raycast/KeyRayCast.h"
#include "engine/scene/Template.h"
#include "framework/messenger/IMessenger.h"
#include "tools/editor/MarkerBatch.h"
#include "tools/editor/ModelToolViewModel.h"

namespace soma {

/// The markers of the model in the editor: it makes, selects and removes them, and turns them back into a table.
class HotpointModelShower : public Object, public virtual IDisposable {
public:
    /// The messenger event that flies the camera to the marker of an id.
    static constexpr const char* FocusEvent = "Forcus2Point";

    /// Make it before any model is shown: it has to hear of a click before the model does.
    HotpointModelShower();
    void Dispose() override;

    /// Forgets the markers, once their views have been disposed.
    void Reset();
    /// A hit on another marker makes nothing.
    void CreateHotpoint(const RayHitClass& hit);
    /// They start hidden. A record that cannot be shown is logged, and kept for `ToTable`.
    void CreateHotpoints(const ModelHotPointList& table);
    /// One row for each part, in the order of their first markers.
    ModelHotPointList ToTable() const;

    virtual void ClickObject(SceneObject* object);
    void Forcus2Point(const std::string& id);

private:
    struct Marker {
        /// Of its row, also when the model has no such part.
        std::string partId;
        /// As it was read or placed. The style and type that count are in the view model.
        HotPointInfo record;
        /// Null for a record that cannot be shown.
        std::shared_ptr<anatomy::HotpointModelView> view;
    };

    void Restore(const std::string& partId, SceneObject* parent, const HotPointInfo& record);
    anatomy::HotpointModelView& Place(const std::string& partId, SceneObject& parent, const HotPointInfo& record,
                                      Vec3 localPosition, Vec3 up);
    void AddHotpoint(const Handle<anatomy::IModelView>& view);
    void RemoveHotpoint(const Handle<anatomy::IModelView>& view);
    void Highlight(anatomy::IModelView* marker);
    anatomy::IModelView* ViewOf(const SceneObject& object) const;

    Handle<anatomy::AnatomyViewModel> mAnatomy;
    Handle<ModelToolViewModel> mTool;
    Handle<IMessenger> mMessenger;
    Handle<RayCast> mRayCast;
    std::shared_ptr<Template> mTemplate;
    std::vector<Marker> mMarkers;
    Handle<anatomy::IModelView> mHighlighted;
    MarkerBatch mBatch;
};

} // namespace soma
