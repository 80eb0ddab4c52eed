/*
 * Keeps the markers in step with the view model's HotpointModelViews. Place builds the scene
 * object and view, stores them as a Marker and then adds the view to that list, whose OnAdd and
 * OnRemove events lead back to AddHotpoint and RemoveHotpoint. Clicks from the ray cast and from
 * the anatomy view model both end in ClickObject. ToTable joins the stored records with the styles
 * and types edited in the view model.
 */
#include "tools/editor/HotpointModelShower.h"

#include "anatomy/manager/ShownModel.h"
#include "anatomy/marks/MarkPin.h"
#include "camera/ICameraController.h"
#include "engine/core/Strings.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"
#include "framework/util/Util.h"

namespace soma {

using namespace anatomy;

namespace {

// When no part has the id, the root of the shown model carries the marker. The result is null if
// no model is shown either.
SceneObject* CarrierOf(const AnatomyViewModel& viewModel, const std::string& partId) {
    for (const IModelView* part : viewModel.CurrentModelViews)
        if (part && part->ID() == partId)
            return part->Trans();
    return ShownModel() ? ShownModel()->Root.Get() : nullptr;
}

// Finds the part's row or appends one, which gives the rows the order of their first markers. The
// reference is to the shared row, not to the vector's slot, so it outlasts growth of the list.
HotPointInfoList& RowOf(ModelHotPointList& table, const std::string& partId) {
    for (const auto& row : table.InfoList)
        if (row->Id == partId)
            return *row;
    return *table.InfoList.emplace_back(std::make_shared<HotPointInfoList>(HotPointInfoList{partId, "", {}}));
}

} // namespace

HotpointModelShower::HotpointModelShower()
    : mAnatomy(ViewModelBinder::Add<AnatomyViewModel>()),
      mTool(ViewModelBinder::Add<ModelToolViewModel>()),
      mMessenger(SimpleContext::Get<IMessenger>()),
      mRayCast(SimpleContext::Get<RayCast>()),
      mTemplate(Builtin::Load<Template>("Markpoint/EditorHotpoint")) {
    mRayCast->ClickEvent.Add(this, &HotpointModelShower::ClickObject);
    mAnatomy->SelectModelEvent.Add(this, &HotpointModelShower::ClickObject);
    mTool->HotpointModelViews.OnAdd.Add(this, &HotpointModelShower::AddHotpoint);
    mTool->HotpointModelViews.OnRemove.Add(this, &HotpointModelShower::RemoveHotpoint);
    mMessenger->AddListener(FocusEvent, this, &HotpointModelShower::Forcus2Point);
}

void HotpointModelShower::Dispose() {
    EndLife();
}

void HotpointModelShower::Reset() {
    // Only this class's own state is dropped: HotpointModelViews and dicHotpointInfo stay as they
    // are.
    mMarkers.clear();
    mHighlighted = nullptr;
    mBatch.Clear();
}

void HotpointModelShower::CreateHotpoint(const RayHitClass& hit) {
    if (!hit.HitTrans || ViewOf(*hit.HitTrans))
        return;
    SceneObject& part = *hit.HitTrans;
    // Stored relative to the part, as Place sets a local position under it. The style "0" below
    // parses, so a new marker gets the first colour of the cache.
    const Vec3 position = part.ToLocal(hit.Position);
    const HotPointInfo record{"hp_" + Util::CreateIDByTime(), Util::Vector3ToString(position),
                              Util::Vector3ToString(hit.Normal), "0", ModelToolViewModel::MK};
    Log::Info("{}", record.Id);
    Place(part.Name(), part, record, position, hit.Normal);
}

void HotpointModelShower::CreateHotpoints(const ModelHotPointList& table) {
    for (const auto& row : table.InfoList) {
        SceneObject* parent = CarrierOf(*mAnatomy, row->Id);
        Log::Info("创建热点数量：{}", row->HotPointInfos.size());
        for (const auto& record : row->HotPointInfos)
            if (record)
                Restore(row->Id, parent, *record);
    }
}

void HotpointModelShower::Restore(const std::string& partId, SceneObject* parent, const HotPointInfo& record) {
    const auto place = parent ? MarkPlace::Of(record) : Fail("Marker \"{}\": there is no part {}", record.Id, partId);
    if (!place) {
        Log::Error("{}", place.error());
        // Kept without a view, so that ToTable writes the record back as it was read instead of
        // losing it.
        mMarkers.push_back({partId, record, nullptr});
        return;
    }
    // Place shows each marker it makes, hence the Hide for those that come from a table.
    Place(partId, *parent, record, place->position, place->forward).Hide();
    Log::Info("创建热点.......：{}", record.Id);
}

HotpointModelView& HotpointModelShower::Place(const std::string& partId, SceneObject& parent,
                                              const HotPointInfo& record, Vec3 localPosition, Vec3 up) {
    SceneObject& object = Instantiate(*mTemplate, &parent);
    mBatch.Add(object);
    object.SetName(record.Id);
    object.SetLocalPosition(localPosition);
    // A zero vector has no direction and normalizing it would divide by zero, so the object then
    // keeps the rotation it was made with.
    if (up != Vec3(0))
        object.SetRotation(RotationBetween(axis::Up, glm::normalize(up)));

    const auto view = std::make_shared<HotpointModelView>(record.Id, object);
    view->Show();
    // An empty style leaves the colour alone without an error. A number outside the cache, such as
    // "25", gets the cache's fallback colour.
    if (const auto style = strings::Parse<int>(record.Style))
        view->SetColor(mTool->MColorCache.GetColor(*style));
    else if (!record.Style.empty())
        Log::Error("Marker \"{}\": the style \"{}\" is no whole number", record.Id, record.Style);

    mMarkers.push_back({partId, record, view});
    // An id that already has a record keeps it, so markers with the same id share one style and
    // type, which ToTable then writes for each of them.
    mTool->dicHotpointInfo.try_emplace(record.Id, record);
    mTool->HotpointModelViews.Add(view.get());
    return *view;
}

ModelHotPointList HotpointModelShower::ToTable() const {
    ModelHotPointList table;
    for (const Marker& marker : mMarkers) {
        auto record = std::make_shared<HotPointInfo>(marker.record);
        const auto edited = mTool->dicHotpointInfo.find(record->Id);
        // A record without a view skips this even if its id is in the dictionary. Position and
        // normal come from the marker's own record in either case.
        if (marker.view && edited != mTool->dicHotpointInfo.end()) {
            record->Style = edited->second.Style;
            record->Type = edited->second.Type;
        }
        RowOf(table, marker.partId).HotPointInfos.push_back(std::move(record));
    }
    return table;
}

void HotpointModelShower::ClickObject(SceneObject* object) {
    // From here on nothing counts as selected, so showing the object's record copies it nowhere.
    mAnatomy->CurrentSelectedModelViews.Clear();
    Log::Info("{}", ToText(object));
    mAnatomy->currentSelectObject.SetValue(object);
    mAnatomy->ClickObject(object);

    IModelView* marker = object ? ViewOf(*object) : nullptr;
    mTool->InfoEditorType.SetValue(marker ? 1 : 0);
    // A click on empty space clears the highlight, while a click on an object that is no marker
    // leaves it on the last one.
    if (marker || !object)
        Highlight(marker);
    if (marker)
        mAnatomy->CurrentSelectedModelViews.Add(marker);
    if (object)
        mAnatomy->currentClickObject.SetValue(object);
}

void HotpointModelShower::Forcus2Point(const std::string& id) {
    if (const IModelView* marker = mTool->GetHotModelView(id))
        SimpleContext::Get<ICameraController>()->MoveToTarget(marker->Trans());
}

void HotpointModelShower::AddHotpoint(const Handle<IModelView>& view) {
    // Markers join the model views only in this mode, whereas RemoveHotpoint takes them out
    // whatever the mode is by then.
    if (mTool->infoEditorEnumType == InfoEditorEnumType::HOTPOINT)
        mAnatomy->CurrentModelViews.Add(view);
}

void HotpointModelShower::RemoveHotpoint(const Handle<IModelView>& view) {
    // Copied first, because the erase below may release the last shared pointer to the view, and
    // the id is still needed after it.
    const std::string id = view->ID();
    mAnatomy->CurrentModelViews.Remove(view);
    mAnatomy->CurrentSelectedModelViews.Remove(view);
    view->Dispose();
    // Matched by address, since several markers may have the same id and only this one is to go.
    std::erase_if(mMarkers, [removed = view.Get()](const Marker& marker) { return marker.view.get() == removed; });

    // Another marker of that id goes on using its records.
    if (mTool->GetHotModelView(id))
        return;
    if (const auto& shown = mTool->CurrentSelectModelRealtaionInfo.Value(); shown && shown->Id == id)
        mTool->CurrentSelectModelRealtaionInfo.SetValue(nullptr);
    mTool->ModelRealtaionInfoDictionary.Remove(id);
    mTool->dicHotpointInfo.erase(id);
}

void HotpointModelShower::Highlight(IModelView* marker) {
    // The old highlight goes first: in the other order, a second click on the same marker would
    // switch its highlight off.
    if (mHighlighted)
        mHighlighted->SetNoHighlight();
    mHighlighted = marker;
    if (marker)
        marker->SetHighlight();
}

IModelView* HotpointModelShower::ViewOf(const SceneObject& object) const {
    // Only a marker's own object matches, not a child of it. Records without a view are passed
    // over.
    for (const Marker& marker : mMarkers)
        if (marker.view && marker.view->Trans() == &object)
            return marker.view.get();
    return nullptr;
}

} // namespace soma
