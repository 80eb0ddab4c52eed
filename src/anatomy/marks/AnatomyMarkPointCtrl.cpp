/*
 * Builds the markers of the top model from its table, tracks which are selected, and hands the
 * visible pins to one batch on every update. `Initialize` makes the marks, and their create
 * actions enter the button renderers in `mRenderers` by marker id. A click then goes to
 * `SetSelectMarkColor` or `SetMarkClick`, which toggle: `Deselect` puts the stored material back,
 * or `Select` stores it and sets a changed copy. So `mSelected` is both the list of selected ids
 * and the way back to their normal look.
 */
#include "anatomy/marks/AnatomyMarkPointCtrl.h"

#include "anatomy/manager/ShownModel.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Locations.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "framework/binding/ViewModelBinder.h"

namespace soma::anatomy {

namespace {

// Reads the table of the top model, so that model must be on the stack before `Initialize` creates
// markers of style 3.
std::shared_ptr<MarkStyleData> StyleOf(const std::string& id) {
    const ModelShowerBase* model = ShownModel();
    return model && model->markStyleDataList ? model->markStyleDataList->GetInfo(id) : nullptr;
}

} // namespace

AnatomyMarkPointCtrl::AnatomyMarkPointCtrl() : mViewModel(ViewModelBinder::Add<AnatomyViewModel>()) {
    mViewModel->ClickObject.Add(this, &AnatomyMarkPointCtrl::ClickModel);
}

// The old markers go first, even when the list is null. Rows whose part is not found are skipped
// without a message.
void AnatomyMarkPointCtrl::Initialize(std::shared_ptr<ModelHotPointList> list) {
    DisposeMarks();
    if (!list)
        return;
    for (const auto& row : list->InfoList) {
        SceneObject* part = row ? FindShownPart(row->Id) : nullptr;
        if (!part)
            continue;
        for (const auto& record : row->HotPointInfos) {
            auto mark = record ? MakeMark(*part, *record) : nullptr;
            if (!mark)
                continue;
            Log::Info("创建热点");
            // `OnCreate` already runs the create action, so a style 3 marker has its icon before
            // it joins `mMarks`.
            if (const auto made = mark->OnCreate())
                mMarks.push_back(std::move(mark));
            else
                Log::Error("{}", made.error());
        }
    }
}

std::unique_ptr<AnatomyCircleMark> AnatomyMarkPointCtrl::MakeMark(SceneObject& part, const HotPointInfo& record) {
    const AnatomyCircleMark::CreateAction enlist{this, &AnatomyMarkPointCtrl::InitMarkMeshRenderer};
    const AnatomyCircleMark::ClickAction glow{this, &AnatomyMarkPointCtrl::SetSelectMarkColor};
    if (record.Style == "0")
        return std::make_unique<AnatomyCircleMarkButton0>(part, record, enlist, glow);
    if (record.Style == "1")
        return std::make_unique<AnatomyCircleMarkButton1>(part, record, enlist, glow);
    if (record.Style == "2")
        return std::make_unique<AnatomyCircleMarkButton2>(part, record, enlist, glow);
    if (record.Style == "3")
        return std::make_unique<AnatomyCircleMarkButton3>(
            part, record, AnatomyCircleMark::CreateAction{this, &AnatomyMarkPointCtrl::SetMarkStyple},
            AnatomyCircleMark::ClickAction{this, &AnatomyMarkPointCtrl::SetMarkClick});
    // Any other style gets the plain marker without actions. It does not enter `mRenderers`, so it
    // cannot be selected.
    return std::make_unique<AnatomyCircleMark>(part, record);
}

void AnatomyMarkPointCtrl::Show() {
    mPointShow = true;
    std::ranges::for_each(mMarks, &AnatomyCircleMark::Show);
}

void AnatomyMarkPointCtrl::Hide() {
    mPointShow = false;
    std::ranges::for_each(mMarks, &AnatomyCircleMark::Hide);
}

void AnatomyMarkPointCtrl::ShowByType(const std::string& type) {
    mPointShow = true;
    for (const auto& mark : mMarks)
        mark->Type() == type ? mark->Show() : mark->Hide();
}

// Matches the name of the part's object, not the marker's id, and leaves `mPointShow` as it is.
void AnatomyMarkPointCtrl::Show(const std::string& modelId) {
    for (const auto& mark : mMarks)
        if (mark->RootID() == modelId)
            mark->Show();
}

void AnatomyMarkPointCtrl::Hide(const std::string& modelId) {
    for (const auto& mark : mMarks)
        if (mark->RootID() == modelId)
            mark->Hide();
}

void AnatomyMarkPointCtrl::Clear() {
    Log::Info("清除热点。。。。。");
    DisposeMarks();
}

void AnatomyMarkPointCtrl::DisposeMarks() {
    // Must come before `mRenderers` is cleared, as `Deselect` finds the renderer there to give it
    // its material back.
    ClearMarkEffect();
    mRenderers.clear();
    mSelectedIcon.reset();
    mSelectedIconName.clear();
    mBatch.Draw({});
    // The list is emptied before the marks are disposed. Their pins go at once, but the mark
    // objects live to the end of the frame, so a call still running on one does not lose its
    // object.
    for (auto& mark : std::exchange(mMarks, {})) {
        mark->Dispose();
        World::KeepUntilEndOfFrame(std::move(mark));
    }
}

void AnatomyMarkPointCtrl::Update() {
    std::vector<const MarkPin*> shown;
    for (const auto& mark : mMarks) {
        // Updated before it is collected, so the batch draws this frame's size and direction.
        mark->OnUpdate();
        if (const MarkPin* pin = mark->ShownPin())
            shown.push_back(pin);
    }
    // Also called with an empty list, which removes the batch's object once no marker is visible.
    mBatch.Draw(shown);
}

bool AnatomyMarkPointCtrl::GetMarkState(const std::string& name) const {
    return mSelected.contains(name);
}

std::optional<std::string> AnatomyMarkPointCtrl::GetMarkType(const std::string& modelId) const {
    // The argument is compared with the marker's own id, not with that of its part.
    const auto mark = std::ranges::find(mMarks, modelId, &AnatomyMarkBase::hotID);
    return mark == mMarks.end() ? std::nullopt : std::optional((*mark)->Type());
}

void AnatomyMarkPointCtrl::ClearMarkEffect() {
    // The key is copied because `Deselect` takes the entry that holds it out of the map.
    while (!mSelected.empty())
        Deselect(auto(mSelected.begin()->first));
}

void AnatomyMarkPointCtrl::SetPointState(const std::string& id) {
    if (const auto mark = std::ranges::find(mMarks, id, &AnatomyMarkBase::hotID); mark != mMarks.end())
        (*mark)->actionClick(id);
}

// Only a click with no object clears the selection; a click on an object leaves it alone.
void AnatomyMarkPointCtrl::ClickModel(SceneObject* object) {
    if (!object)
        ClearMarkEffect();
}

void AnatomyMarkPointCtrl::InitMarkMeshRenderer(SceneObject& button, const std::string& id) {
    // With a duplicate id the first button stays registered, and `try_emplace` ignores the later
    // one.
    mRenderers.try_emplace(id, button.Get<Renderer>());
}

void AnatomyMarkPointCtrl::SetMarkStyple(SceneObject& button, const std::string& id) {
    const auto style = StyleOf(id);
    if (const auto icon = style ? LoadIcon(style->markIconName) : nullptr) {
        button.Get<Renderer>()->FirstMaterial()->mainTexture = icon;
        Log::Info("设置：{}", id);
    }
    // Registered even when no icon was found; the button then keeps its template's picture and can
    // still be selected.
    InitMarkMeshRenderer(button, id);
}

void AnatomyMarkPointCtrl::SetSelectMarkColor(const std::string& id) {
    Renderer* renderer = RendererOf(id);
    if (!renderer)
        return;
    Log::Info("ID:{}", id);
    // A second click on a selected marker ends here, with its old material restored.
    if (Deselect(id))
        return;
    Log::Info("=========ID:{}", id);
    // The emission is set on a copy, so the material that `Select` stores stays unlit for the way
    // back.
    const auto glowing = renderer->MaterialFor(0).Copy();
    glowing->emission = {0, 1, 1};
    Select(id, *renderer, glowing);
}

void AnatomyMarkPointCtrl::SetMarkClick(const std::string& id) {
    Renderer* renderer = RendererOf(id);
    if (!renderer || Deselect(id))
        return;
    // The picture is read only when its name differs from the last one loaded, so markers with the
    // same `configIconName` share a texture. The name is stored only after a successful load, so a
    // failed one is tried again on the next click.
    if (const auto style = StyleOf(id); style && style->configIconName != mSelectedIconName)
        if (auto icon = LoadIcon(style->configIconName)) {
            mSelectedIcon = std::move(icon);
            mSelectedIconName = style->configIconName;
        }
    const auto pictured = renderer->MaterialFor(0).Copy();
    pictured->mainTexture = mSelectedIcon;
    Select(id, *renderer, pictured);
}

std::shared_ptr<Texture> AnatomyMarkPointCtrl::LoadIcon(const std::string& name) const {
    // A name "a" leads to "markIcon/a.png" in the model's folder. An error here is logged, while a
    // file that cannot be read or decoded just gives null.
    const auto path = Files::Inside(mViewModel->LoadModelPath + "/markIcon", name + ".png");
    if (!path) {
        Log::Error("the mark icon {}", path.error());
        return nullptr;
    }
    const auto file = locations::Read(*path);
    auto picture = file ? Picture::Decode(*file) : Fail(file);
    if (!picture)
        return nullptr;
    const auto icon = std::make_shared<Texture>(std::move(*picture));
    icon->filter = gl::Filter::Mipmaps;
    return icon;
}

Renderer* AnatomyMarkPointCtrl::RendererOf(const std::string& id) const {
    const auto found = mRenderers.find(id);
    return found == mRenderers.end() ? nullptr : found->second.Get();
}

bool AnatomyMarkPointCtrl::Deselect(const std::string& id) {
    // The extracted node keeps the material alive until the renderer has it back.
    const auto selected = mSelected.extract(id);
    if (Renderer* renderer = selected ? RendererOf(id) : nullptr)
        renderer->SetMaterial(selected.mapped());
    // True also when the renderer is gone: the marker was selected and no longer is.
    return !selected.empty();
}

void AnatomyMarkPointCtrl::Select(const std::string& id, Renderer& renderer, std::shared_ptr<Material> look) {
    // Without multiple selection the others are reset first, so at most one entry remains after
    // this call.
    if (!mViewModel->RightMultiBtnActive.Value())
        ClearMarkEffect();
    // Must be read before `SetMaterial` replaces it.
    mSelected[id] = renderer.SharedMaterials().at(0);
    renderer.SetMaterial(std::move(look));
}

} // namespace soma::anatomy
