/*
 * Keeps one row object per model folder, with the folder's path as the object's name, so the rows
 * themselves are the data. `Attach` must come before the first `Add`, which clones the template.
 * Which row is main is held only by the toggles, which share one group. A row that turns on
 * reports its index through `OnMainChosen`, where an owner can bring other lists in line.
 */
#include "tools/packaging/windows/FolderList.h"

#include <algorithm>

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Text.h"
#include "engine/io/Paths.h"
#include "engine/scene/Template.h"

namespace soma {
namespace {

template <class T>
T& ControlOf(SceneObject& row, std::string_view name) {
    return *row.FindDescendant(name)->Get<T>();
}

} // namespace

void FolderList::Attach(SceneObject& container, SceneObject& rowTemplate) {
    mContainer = container;
    mTemplate = rowTemplate;
}

std::string FolderList::FolderName(int index) const {
    return paths::FileName(Path(index));
}

bool FolderList::Lists(const std::string& path) const {
    return std::ranges::any_of(mRows, [&](auto& row) { return paths::FileName(row->Name()) == paths::FileName(path); });
}

void FolderList::Add(const std::string& path) {
    SceneObject* row = &Instantiate(*mTemplate, mContainer);
    const bool isMain = mRows.empty();
    mRows.emplace_back(row);
    row->SetName(path);
    row->SetActive(true);
    ControlOf<Text>(*row, "Text_name").text = paths::FileName(path);
    ControlOf<Text>(*row, "Image/Text").text = path;
    // The button holds the row and not its index, as removals shift the rows behind: once row 0 is
    // gone, the former row 1 answers as 0.
    ControlOf<Button>(*row, "Button_remove").OnClick.Add(this, [this, row] { OnRemoveClicked(IndexOf(row)); });

    Toggle& toggle = ControlOf<Toggle>(*row, "Toggle");
    toggle.SetGroup(&mContainer->GetOrAdd<ToggleGroup>());
    // Set silently, so that the row is labelled and reported once, by the `ShowRole` call below.
    toggle.SetOnSilently(isMain);
    toggle.OnValueChanged.Add(this, [this, row](bool on) { ShowRole(*row, on); });
    ShowRole(*row, isMain);
}

void FolderList::ShowRole(SceneObject& row, bool isMain) {
    ControlOf<Text>(row, "Toggle/Label").text = isMain ? "主模型" : "子模型";
    if (isMain)
        OnMainChosen(IndexOf(&row));
}

void FolderList::Remove(int index) {
    Row(index).DestroyNow();
    mRows.erase(mRows.begin() + index);
}

void FolderList::Clear() {
    // From the end, so that no remaining row shifts.
    while (!IsEmpty())
        Remove(Count() - 1);
}

std::optional<int> FolderList::MainIndex() const {
    for (int i = 0; i < Count(); ++i)
        if (ControlOf<Toggle>(Row(i), "Toggle").IsOn())
            return i;
    return std::nullopt;
}

void FolderList::SetMain(int index) {
    if (index < Count())
        ControlOf<Toggle>(Row(index), "Toggle").SetOn(true);
}

std::vector<ZipFileInfo> FolderList::SubModels() const {
    std::vector<ZipFileInfo> models;
    // Without a main row every folder is a sub-model, as no index equals an empty `MainIndex`.
    for (int i = 0; i < Count(); ++i)
        if (i != MainIndex())
            models.push_back({Path(i), Path(i), FolderName(i)});
    return models;
}

int FolderList::IndexOf(const SceneObject* row) const {
    // A row that is not listed gives `Count()`, which is past the last index.
    return static_cast<int>(std::ranges::find(mRows, row, &Handle<SceneObject>::Get) - mRows.begin());
}

} // namespace soma
