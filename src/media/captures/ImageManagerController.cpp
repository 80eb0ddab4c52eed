/*
 * Keeps a folder of captures in step with its JSON index and with the cells that show it. Building
 * the list reads the index into `noteData` and makes a cell for each entry. Edits then gather in
 * the ticked, deleted and renamed lists until `Submit` writes the index and removes the files.
 * Saving a capture works on an index read afresh from the disk, and that one replaces `noteData`
 * only after the pictures and the index are written.
 */
#include "media/captures/ImageManagerController.h"

#include <algorithm>
#include <set>

#include <fmt/chrono.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "framework/services/SimpleContext.h"
#include "framework/util/Util.h"
#include "media/captures/ImageShowWinow.h"
#include "media/captures/ImageUtil.h"
#include "resources/files/FileUtil.h"
#include "resources/files/PathUtil.h"
#include "ui/managers/UIManager.h"

namespace soma {
namespace {

constexpr float ThumbScale = 0.1f;

// The files get no extension, and the thumbnail differs from the picture by "s_" alone.
// `IsCaptureName` looks for this form, so the two must change together.
ThumbInfo NewEntry(const std::string& folder, const std::string& name) {
    const std::string id = Util::CreateIDByTime();
    return {.ID = id,
            .Name = name,
            .Time = fmt::format("{:%Y/%m/%d %H:%M:%S}", fmt::localtime(std::time(nullptr))),
            .ThumbPath = paths::Join(folder, "s_" + id),
            .Path = paths::Join(folder, id)};
}

Result<> WriteJpeg(const std::string& path, const Texture& texture) {
    const auto file = ImageUtil::TextureToJPG(texture);
    return file ? Files::Write(path, *file) : Fail(file);
}

std::shared_ptr<Sprite> ReadSprite(const std::string& path) {
    return ImageUtil::Texture2Sprite(ImageUtil::File2Texture(Files::Read(path)));
}

/// A picture or thumbnail by its name: an id of `Util::CreateIDByTime`, with "s_" before it for the thumbnail.
bool IsCaptureName(std::string_view name) {
    // Only one prefix is taken off: "s_" and 17 digits pass, while "s_s_" and 17 digits do not. An
    // index such as "NoteConfig.json" fails as well, which keeps it out of the sweep.
    if (name.starts_with("s_"))
        name.remove_prefix(2);
    return name.size() == 17 && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

/// The names of the files that the indexes of the folder list, or nothing while one of them cannot be read.
std::optional<std::set<std::string>> ListedFiles(const std::vector<FolderEntry>& entries) {
    std::set<std::string> listed;
    for (const FolderEntry& entry : entries) {
        if (entry.isFolder || paths::Extension(entry.name) != ".json")
            continue;
        ModelViewData index;
        const auto text = Files::ReadText(entry.path);
        // One unreadable index voids the whole answer, because the captures that it lists would
        // otherwise look unlisted and be removed.
        if (!text || !index.Read(*text))
            return std::nullopt;
        // Only the last part of each path counts, so entries still match their files if the folder
        // has moved since they were written.
        for (const ThumbInfo& info : index.ScreenShotInfoList)
            for (const std::string& file : {info.Path, info.ThumbPath})
                listed.insert(paths::FileName(file));
    }
    return listed;
}

} // namespace

// `mIndexPath` is joined from `mFolder`, which works because `mFolder` is declared, and so
// initialised, first.
ImageManagerController::ImageManagerController(const std::string& folderName, std::string indexName)
    : mFolder(PathUtil::GetWritePath() + folderName), mIndexPath(paths::Join(mFolder, indexName)) {
    if (const auto created = FileUtil::CreateFolder(mFolder); !created)
        Log::Error("{}", created.error());
}

void ImageManagerController::RegistScreenShots() {
    SimpleContext::Regist<ImageManagerController>(
        std::make_shared<ImageManagerController>("ScreenShot", "NoteConfig.json"));
}

void ImageManagerController::SetConfigFileName(const std::string& name) {
    // Pending deletions and names go by ids of the old index, so they must not reach the new one.
    Clear();
    noteData = nullptr;
    mIndexPath = paths::Join(mFolder, name + ".json");
}

Result<std::string> ImageManagerController::ReadConfig() const {
    const Result<> present = Files::IsFile(mIndexPath) ? Result<>() : WriteConfig("");
    return present ? Files::ReadText(mIndexPath) : Fail(present);
}

Result<> ImageManagerController::WriteConfig(std::string_view text) const {
    return FileUtil::Write(mIndexPath, text);
}

Result<> ImageManagerController::ReadIndex(ThumbInfoData& index) const {
    const auto text = ReadConfig();
    if (!text)
        return Fail(text);
    const auto read = index.Read(*text);
    return read ? read : Fail("cannot read {}: {}", mIndexPath, read.error());
}

void ImageManagerController::CreatePanelList(SceneObject& cell, std::unique_ptr<ThumbInfoData> index) {
    Clear();
    mCellTemplate = cell;
    // Stays null if the read fails, and then `Submit` writes nothing over the index that could not
    // be read.
    noteData = nullptr;
    if (const auto read = ReadIndex(*index); !read)
        return Log::Error("{}", read.error());
    noteData = std::move(index);
    for (const ThumbInfo& info : noteData->ScreenShotInfoList)
        CreatePanel(info);
}

void ImageManagerController::CreatePanel(const ThumbInfo& info) {
    if (!mCellTemplate)
        return;
    SceneObject& copy = Instantiate(*mCellTemplate, mCellTemplate->Parent());
    copy.SetLocalScale(1);
    // The list holds shared pointers, so this plain pointer, which the handlers below copy, stays
    // valid when the list grows.
    ThumbImagePanel* cell = mCells.emplace_back(std::make_shared<ThumbImagePanel>(copy)).get();
    cell->ID = info.ID;
    cell->SetImageName(info.Name);
    cell->SetThumbImage(ReadSprite(info.ThumbPath));

    cell->SelectedButtonAction.Add(this, [=, this](bool on) { on ? AddDeleteList(*cell) : RemoveDeleteList(*cell); });
    // The handlers look the entry up by id at each event instead of keeping `info`, since a save
    // puts another index in the place of `noteData`.
    cell->InputEndEditAction.Add(this, [=, this](const std::string& text) { SetImageName(cell->ID, text); });
    cell->PriviewButtonAction.Add(this, [=, this] { ClickThumb(cell->ID); });
    ActiveEditorAction.Add(cell, &ThumbImagePanel::ActiveEditor);
    DisactiveEditorAction.Add(cell, &ThumbImagePanel::DisactiveEditor);
    SelectAllAction.Add(cell, &ThumbImagePanel::OnSelect);
    DestroyAction.Add(cell, &ThumbImagePanel::Destroy);
    copy.SetActive(true);
}

void ImageManagerController::AddDeleteList(ThumbImagePanel& cell) {
    // A second tick of the same cell adds nothing, so `Delete` does not note its entry twice.
    if (std::ranges::find(mTicked, &cell, &Handle<ThumbImagePanel>::Get) == mTicked.end())
        mTicked.emplace_back(cell);
}

void ImageManagerController::RemoveDeleteList(ThumbImagePanel& cell) {
    std::erase(mTicked, &cell);
}

void ImageManagerController::SetImageName(const std::string& id, std::string name) {
    // The name is kept twice: in the entry, for reading now, and in `mRenamed`, from which `Save`
    // puts it back after it has replaced `noteData`.
    if (ThumbInfo* info = GetInfo(id))
        info->Name = mRenamed[id] = std::move(name);
    else
        Log::Error("{}Panel没有找到", id);
}

void ImageManagerController::Delete() {
    // The list is emptied before the walk, so a change to `mTicked` while a cell is destroyed
    // cannot disturb the loop.
    for (ThumbImagePanel* cell : std::exchange(mTicked, {})) {
        if (!cell)
            continue;
        // A copy is noted and the entry itself stays in `noteData` until `Submit`, so the note
        // survives a save that replaces the index.
        if (const ThumbInfo* info = GetInfo(cell->ID))
            mDeleted.push_back(*info);
        cell->Destroy();
    }
    DropDestroyedCells();
}

void ImageManagerController::Clear() {
    // The cells must hear this before the actions are reset below, or they would stay on screen
    // with nobody to reach them.
    DestroyAction();
    DropDestroyedCells();
    DisactiveEditorAction = ActiveEditorAction = DestroyAction = {};
    SelectAllAction = {};
    mTicked.clear();
    mDeleted.clear();
    mRenamed.clear();
}

// Keeps the cells that still have a panel, in their order. The others live on until the frame
// ends, since one of them may be in the middle of its own event.
void ImageManagerController::DropDestroyedCells() {
    for (const auto& cell : std::exchange(mCells, {}))
        if (cell->Panel)
            mCells.push_back(cell);
        else
            World::KeepUntilEndOfFrame(cell);
}

void ImageManagerController::Submit() {
    mTicked.clear();
    if (noteData) {
        // Walked without emptying it: if the write fails, the deletions and names stay for the
        // next `Submit`.
        for (const ThumbInfo& info : mDeleted)
            noteData->Remove(info.ID);
        // The index first, so that it never lists a capture whose files are gone.
        if (const auto written = WriteConfig(ToJson(*noteData))) {
            // An entry whose path lies outside the folder loses its place in the index, but its
            // file stays.
            for (const ThumbInfo& info : std::exchange(mDeleted, {}))
                for (const std::string& file : {info.ThumbPath, info.Path})
                    if (paths::IsWithin(mFolder, file))
                        FileUtil::DeleteFile(file);
            mRenamed.clear();
        } else {
            Log::Error("{}", written.error());
        }
    }
    DisactiveEditorAction();
}

ThumbInfo* ImageManagerController::GetInfo(std::string_view id) const {
    return noteData ? noteData->GetInfo(id) : nullptr;
}

std::shared_ptr<Sprite> ImageManagerController::GetSprite(std::string_view id) const {
    const ThumbInfo* info = GetInfo(id);
    return info ? ReadSprite(info->Path) : nullptr;
}

void ImageManagerController::ClickThumb(const std::string& id) {
    if (const auto sprite = GetSprite(id))
        UIManager::Instance().ShowUIView<ImageShowWinow>(sprite);
}

void ImageManagerController::SweepUnlisted() const {
    const auto entries = Files::List(mFolder);
    const auto listed = entries ? ListedFiles(*entries) : std::nullopt;
    if (!listed)
        return;
    for (const FolderEntry& entry : *entries)
        if (!entry.isFolder && IsCaptureName(entry.name) && !listed->contains(entry.name))
            if (const auto removed = Files::Remove(entry.path); !removed)
                Log::Warning("{}", removed.error());
}

bool ImageManagerController::Save(std::unique_ptr<ThumbInfoData> index, const std::string& name, const Texture& texture,
                                  const Action<>& extend, const Action<>& completed) {
    // Read from the disk, not taken from `noteData`, so that a save does not write unsubmitted
    // deletions or names along with the new entry.
    Result<> saved = ReadIndex(*index);
    // Comes before the new pictures are written, which no index lists until `WriteEntry` is done.
    if (saved)
        SweepUnlisted();
    if (saved)
        saved = WriteEntry(*index, NewEntry(mFolder, name), texture, extend);
    if (!saved) {
        Log::Error("创建ScreenShotData失败: {}", saved.error());
        return false;
    }
    // These names reach only the index in memory, as the file is already written; `Submit` stores
    // them. Names of entries that are no longer listed are passed over.
    for (const auto& [id, newName] : mRenamed)
        if (ThumbInfo* renamed = index->GetInfo(id))
            renamed->Name = newName;
    noteData = std::move(index);
    completed();
    return true;
}

// Writes the picture, the thumbnail and then the index, so the index does not list a capture
// before its files exist. If the program ends in between, the leftover files are unlisted, and a
// later save sweeps them away.
Result<> ImageManagerController::WriteEntry(ThumbInfoData& index, const ThumbInfo& info, const Texture& texture,
                                            const Action<>& extend) const {
    index.Add(info);
    extend();
    Result<> written = WriteJpeg(info.Path, texture);
    if (written)
        written = WriteJpeg(info.ThumbPath, *ImageUtil::ScaleTexture(texture, ThumbScale));
    if (written)
        written = WriteConfig(ToJson(index));
    if (!written) {
        // Both are tried whichever step failed, and the outcome is ignored because a file may not
        // have been made yet. The caller gets the error of the step that failed.
        std::ignore = Files::Remove(info.Path);
        std::ignore = Files::Remove(info.ThumbPath);
    }
    return written;
}

} // namespace soma
