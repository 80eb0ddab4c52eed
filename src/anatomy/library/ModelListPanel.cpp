#include "anatomy/library/ModelListPanel.h"

#include <cmath>

#include "anatomy/library/LibraryPaths.h"
#include "anatomy/panels/ViewerControls.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Template.h"
#include "framework/binding/ViewModelBinder.h"
#include "resources/builtin/ResKit.h"
#include "ui/UIUtil.h"
#include "ui/managers/UIManager.h"

namespace soma::anatomy {
namespace {

/// In heights of the view, above it and below. Rows within the first have their previews fetched, and rows beyond the
/// second are put away, so that a row that wavers at the edge is not fetched again and again, and a fast scroll finds
/// the rows of the next frame ready.
constexpr float FetchReach = 1;
constexpr float KeepReach = 2;

} // namespace

ModelListPanel::ModelListPanel(std::shared_ptr<ExamineResInfoList> models)
    : UIObject(ResKit::LoadGameObject("UI/ModelListPanel")), mList(UIObject->Find("Scroll View")->Get<ScrollView>()) {
    UIUtil::AnchorUIChild(*UIManager::Instance().CanvasObject(), *UIObject);
    UIObject->Find("Empty")->SetActive(models && models->InfoList.empty());
    UIObject->Find("Unreadable")->SetActive(!models);
    mPadding = mList->Content()->Owner().Get<LayoutGroup>()->padding;
    const Image& blank = *mList->Content()->Owner().Find("Button_item")->FindDescendant("icon")->Get<Image>();
    mBlankSprite = blank.sprite;
    mBlankColor = blank.color;
    if (models) {
        Routines::Start(*this, Build(std::move(models)));
        Routines::Start(*this, KeepNearRows());
    }
}

void ModelListPanel::Dispose() {
    Routines::StopAllOf(*this);
    for (const Entry& entry : std::exchange(mEntries, {}))
        if (entry.object)
            entry.object->DestroyNow();
}

Routine ModelListPanel::Build(std::shared_ptr<ExamineResInfoList> models) {
    for (const auto& model : models->InfoList) {
        const auto folder = AccountModelFolder(ViewModelBinder::Add<AnatomyViewModel>(), model ? model->Id : "");
        if (folder)
            AddEntry(*model, *folder);
        else
            Log::Warning("a model of the library is left out: {}", folder.error());
        co_await FrameBudget();
    }
}

void ModelListPanel::AddEntry(const ExamineResInfo& model, const std::string& folder) {
    SceneObject& pattern = *mList->Content()->Owner().Find("Button_item");
    SceneObject& entry = Instantiate(pattern, pattern.Parent());
    // Until it is known to be near the view.
    entry.SetActive(false);
    entry.SetName("Button_item " + model.Id);
    entry.GetInChildren<Text>(Search::InactiveToo)->text = model.Name;
    entry.Get<Button>()->OnClick.Add(this, [this, id = model.Id] {
        Log::Info("{}", id);
        ButtonAction(id);
    });
    mEntries.push_back({entry, entry.FindDescendant("icon")->Get<Image>(), folder + "/model/preview.png"});
}

Routine ModelListPanel::KeepNearRows() {
    for (;;) {
        co_await NextFrame();
        if (UIObject->IsActiveInHierarchy())
            KeepNearRows(*mList->Content()->Owner().Get<LayoutGroup>());
    }
}

void ModelListPanel::KeepNearRows(LayoutGroup& grid) {
    FetchPreview(RowsWithin(grid, FetchReach));
    const Span kept = RowsWithin(grid, KeepReach);
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        Entry& entry = mEntries[i];
        if (entry.object)
            entry.object->SetActive(kept.Holds(i));
        if (entry.hasPreview && !kept.Holds(i) && !(mFetching && i == mFetched))
            LetGo(entry);
    }
    // The rows put away above and below keep their room.
    const int columns = Layout::GridColumns(grid);
    const float pitch = Layout::GridCell(grid).y + grid.gap.y;
    const auto rowsOf = [columns](std::size_t entries) {
        return std::ceil(static_cast<float>(entries) / static_cast<float>(columns));
    };
    grid.padding.top = mPadding.top + rowsOf(kept.first) * pitch;
    grid.padding.bottom = mPadding.bottom + (rowsOf(mEntries.size()) - rowsOf(kept.last)) * pitch;
    mKept = kept;
}

ModelListPanel::Span ModelListPanel::RowsWithin(const LayoutGroup& grid, float reach) const {
    const int columns = Layout::GridColumns(grid);
    const float pitch = Layout::GridCell(grid).y + grid.gap.y;
    const float height = mList->ViewportSize().y;
    // Down from the top of the content, to the top of the first row.
    const float top = mList->Offset().y - mPadding.top;
    const float rows = std::ceil(static_cast<float>(mEntries.size()) / static_cast<float>(columns));
    const float first = std::clamp(std::floor((top - reach * height) / pitch), 0.f, rows);
    // At least one row, so that the padding and the rows kept always add up to the whole grid.
    const float last = std::clamp(std::ceil((top + (1 + reach) * height) / pitch), std::min(first + 1, rows), rows);
    const auto entries = [&](float row) { return std::min(static_cast<std::size_t>(row) * columns, mEntries.size()); };
    return {entries(first), entries(last)};
}

void ModelListPanel::FetchPreview(Span near) {
    if (mFetching)
        return;
    // Only an entry that has been laid out knows the size at which it is shown.
    for (std::size_t i = std::max(near.first, mKept.first); i < std::min(near.last, mKept.last); ++i)
        if (Entry& entry = mEntries[i]; !entry.hasPreview && entry.icon) {
            Log::Info("缩略图路径{}", entry.preview);
            entry.hasPreview = true;
            mFetched = i;
            mFetching = true;
            entry.loading =
                Routines::Start(*this, LoadThumbnail(entry.icon, entry.preview, {this, [this] { mFetching = false; }}));
            return;
        }
}

void ModelListPanel::LetGo(Entry& entry) const {
    entry.hasPreview = false;
    entry.loading.Stop();
    if (!entry.icon)
        return;
    entry.icon->sprite = mBlankSprite;
    entry.icon->color = mBlankColor;
}

} // namespace soma::anatomy
