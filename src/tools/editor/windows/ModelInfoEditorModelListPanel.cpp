/*
 * Lists the current model views in one of two row lists, chosen by the editor mode. Both lists
 * share one source and one way to fill a row, and ShownRows picks the one that is visible, so
 * events invalidate and Update serves that list alone. A tab goes through SetMode, which publishes
 * the mode and tells the editor, while a reset after loading goes to ShowMode directly. A click on
 * a row selects its view, and a click on an object in the scene comes back through
 * UpdateClickObject, which scrolls to its row.
 */
#include "tools/editor/windows/ModelInfoEditorModelListPanel.h"

#include "anatomy/operations/AnatomyMessageType.h"
#include "engine/canvas/text/Text.h"

namespace soma {

using namespace anatomy;

namespace {

constexpr Color Undescribed{0.5f, 0.5f, 0.5f, 1};
constexpr Color Described{1, 0, 0, 1};

} // namespace

void ModelInfoEditorModelListPanel::InitView() {
    AnatomyModelToolUIBase::InitView();
    const auto count = [this] { return mAnatomy->CurrentModelViews.Count(); };
    const auto fill = std::bind_front(&ModelInfoEditorModelListPanel::FillRow, this);
    mPartRows.Attach(Child("ModelListPanel"), "Item", count, fill);
    mMarkerRows.Attach(Child("HotPointListPanel"), "Item", count, fill);

    // ShownRows is called when an event fires, not here, so the list visible at that moment is
    // refreshed. The hidden one catches up when ShowMode switches to it.
    const auto refreshOn = [this](auto&... events) { (events.Add(this, [this] { ShownRows().Invalidate(); }), ...); };
    auto& views = mAnatomy->CurrentModelViews;
    auto& records = mTool->ModelRealtaionInfoDictionary;
    refreshOn(views.OnValueChanged, views.OnAdd, views.OnRemove, records.OnAdd, records.OnUpdate, records.OnRemove);
    mAnatomy->currentClickObject.AddListener(this, &ModelInfoEditorModelListPanel::UpdateClickObject);
    mAnatomy->LoadReset.Add(this, [this] { ShowMode(InfoEditorEnumType::NORMAL); });

    const auto switchesTo = [this](InfoEditorEnumType mode) {
        return [this, mode](bool on) {
            // The tab being left reports as well. Without this check it would set its own mode
            // again.
            if (on)
                SetMode(mode);
        };
    };
    OnToggle("Toggle_信息编辑", switchesTo(InfoEditorEnumType::NORMAL));
    OnToggle("Toggle_标注编辑", switchesTo(InfoEditorEnumType::HOTPOINT));
}

void ModelInfoEditorModelListPanel::SetMode(InfoEditorEnumType mode) {
    mTool->InfoEditorType.SetValue(std::to_underlying(mode));
    ShowMode(mode);
    mEditor->SetModeInfoEditorMode(mode);
}

void ModelInfoEditorModelListPanel::ShowMode(InfoEditorEnumType mode) {
    // Has to come first: ListsMarkers and ShownRows below read this field.
    mTool->infoEditorEnumType = mode;
    Child<Toggle>(ListsMarkers() ? "Toggle_标注编辑" : "Toggle_信息编辑").SetOnSilently(true);
    Child("ModelListPanel").SetActive(!ListsMarkers());
    Child("HotPointListPanel").SetActive(ListsMarkers());
    SetText("Hint", ListsMarkers() ? "按住 Ctrl 点击模型以添加标注" : "红色：已有信息　灰色：尚无信息");
    ShownRows().Invalidate();
}

void ModelInfoEditorModelListPanel::FillRow(SceneObject& row, int index) {
    const Handle<IModelView> view = mAnatomy->CurrentModelViews[index];
    const std::string id = view ? view->ID() : "";
    const RelationRecord record = mTool->ModelRealtaionInfoDictionary.Get(id);
    // A name alone does not count, so a part with a name but no summary or links stays grey.
    const bool isDescribed = record && (!record->ResumeId.empty() || !record->ReleationIds.empty());

    row.SetName("Item_" + id);
    SetTextIn(row, "Text_modelID", record && !record->NameCN.empty() ? record->NameCN : id);
    for (Text* text : row.GetAllInChildren<Text>())
        text->color = isDescribed ? Described : Undescribed;
    row.Get<Toggle>()->SetOnSilently(view && view->Trans() == mAnatomy->currentClickObject.Value().Get());

    // Assigned, not added, so that filling a row again replaces the handler of the view it showed
    // before.
    row.Get<Button>()->OnClick = {this, [this, view] { Select(view); }};
    if (SceneObject* remove = row.Find("Delete"))
        remove->Get<Button>()->OnClick = {this, [this, view] { mTool->HotpointModelViews.Remove(view); }};
}

void ModelInfoEditorModelListPanel::Select(IModelView* view) {
    // Before the null check, so that the rows' toggles are set again from the clicked object even
    // if this row has no view.
    ShownRows().Invalidate();
    if (!view)
        return;
    Log::Info("选择 模型:{}", view->ID());
    mAnatomy->SelectModelEvent(view->Trans());
    if (ListsMarkers())
        mMessenger->Broadcast(HotpointModelShower::FocusEvent, view->ID());
    else
        mMessenger->Broadcast(AnatomyMessageType::FORCUS);
}

void ModelInfoEditorModelListPanel::UpdateClickObject(const Handle<SceneObject>& object) {
    ShownRows().Invalidate();
    const auto& views = mAnatomy->CurrentModelViews;
    const auto found =
        std::ranges::find_if(views, [&](const IModelView* view) { return view && view->Trans() == object.Get(); });
    // The position in the views is also the row index, so the fourth view reveals row 3. An object
    // that belongs to no listed view scrolls nothing.
    if (found != views.end())
        ShownRows().Reveal(static_cast<int>(found - views.begin()));
}

} // namespace soma
