#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "media/captures/ThumbImagePanel.h"
#include "media/captures/ThumbInfoData.h"

namespace soma {

/// A folder of captures with its index, and the cells that show them. Renames and deletions reach the disk only with
/// `Submit`. An index that cannot be read is never written over.
///
/// A scene registers the one for screenshots with `RegistScreenShots`.
class ImageManagerController : public Object {
public:
    /// The folder lies in the writable one and is created.
    ImageManagerController(const std::string& folderName, std::string indexName);
    /// "ScreenShot" with "NoteConfig.json", under this class's key.
    static void RegistScreenShots();

    /// Null before the first read, and after one that failed.
    std::unique_ptr<ThumbInfoData> noteData;
    /// Every cell listens to these.
    Action<> DisactiveEditorAction, ActiveEditorAction;
    Action<bool> SelectAllAction;
    Action<> DestroyAction;

    /// Turns to the index `name` + ".json", and lets go of the old one and its cells.
    void SetConfigFileName(const std::string& name);

    /// Reads the index as a `T` and puts a copy of `cell` beside it for each entry, in place of the earlier copies.
    template <std::derived_from<ThumbInfoData> T>
    void CreatePanelList(SceneObject& cell) {
        CreatePanelList(cell, std::make_unique<T>());
    }
    void AddDeleteList(ThumbImagePanel& cell);
    void RemoveDeleteList(ThumbImagePanel& cell);
    void SetImageName(const std::string& id, std::string name);
    /// Takes the ticked cells away.
    void Delete();
    /// Destroys the cells and drops what was not submitted.
    void Clear();
    virtual void Submit();

    ThumbInfo* GetInfo(std::string_view id) const;
    /// The full picture; null for an id that is not in the index.
    std::shared_ptr<Sprite> GetSprite(std::string_view id) const;

    /// A save that fails is logged, leaves nothing behind and does not run `completed`. A save also sweeps away the
    /// captures that no index of the folder lists.
    virtual bool SaveImage(const std::string& name, const Texture& texture, const Action<>& completed = {}) {
        return SaveImage<ModelViewData>(name, texture, completed);
    }
    /// `extend` may add what goes with the new entry, which is the index's last, before the index is written.
    template <std::derived_from<ThumbInfoData> T>
    bool SaveImage(const std::string& name, const Texture& texture, const Action<>& completed = {},
                   const std::type_identity_t<Action<T&>>& extend = {}) {
        auto index = std::make_unique<T>();
        T& typed = *index;
        return Save(std::move(index), name, texture, [&] { extend(typed); }, completed);
    }

protected:
    /// Shows the picture.
    virtual void ClickThumb(const std::string& id);
    /// Does nothing before `CreatePanelList`.
    void CreatePanel(const ThumbInfo& info);

    /// A missing index is created empty.
    Result<std::string> ReadConfig() const;
    [[nodiscard]] Result<> WriteConfig(std::string_view text) const;

private:
    void CreatePanelList(SceneObject& cell, std::unique_ptr<ThumbInfoData> index);
    Result<> ReadIndex(ThumbInfoData& index) const;
    bool Save(std::unique_ptr<ThumbInfoData> index, const std::string& name, const Texture& texture,
              const Action<>& extend, const Action<>& completed);
    Result<> WriteEntry(ThumbInfoData& index, const ThumbInfo& info, const Texture& texture,
                        const Action<>& extend) const;
    void DropDestroyedCells();
    /// Removes the captures that no index of the folder lists, such as those of a save that was killed before its
    /// index was written. Nothing goes while an index of the folder cannot be read.
    void SweepUnlisted() const;

    std::string mFolder;
    std::string mIndexPath;
    Handle<SceneObject> mCellTemplate;
    std::vector<std::shared_ptr<ThumbImagePanel>> mCells;
    std::vector<Handle<ThumbImagePanel>> mTicked;
    /// What the next `Submit` removes, and the new names by id that it stores.
    std::vector<ThumbInfo> mDeleted;
    std::map<std::string, std::string> mRenamed;
};

} // namespace soma
