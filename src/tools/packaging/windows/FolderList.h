#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/SceneObject.h"
#include "tools/packaging/IZIP.h"

namespace soma {

/// The model folders of one package as rows of a packaging window. At most one is the main model, and the others are
/// its sub-models. A row is an object named with its folder's path.
class FolderList : public Object {
public:
    /// With the row's index. The row is still there when its removal is asked for.
    Action<int> OnMainChosen;
    Action<int> OnRemoveClicked;

    void Attach(SceneObject& container, SceneObject& rowTemplate);

    int Count() const { return static_cast<int>(mRows.size()); }
    bool IsEmpty() const { return mRows.empty(); }
    SceneObject& Row(int index) const { return *mRows.at(index); }
    const std::string& Path(int index) const { return Row(index).Name(); }
    std::string FolderName(int index) const;
    /// Whether a row's folder has the same name as that of `path`.
    bool Lists(const std::string& path) const;

    /// The first row of a list becomes its main row.
    void Add(const std::string& path);
    void Remove(int index);
    void Clear();

    std::optional<int> MainIndex() const;
    /// Does nothing for a row that is not there.
    void SetMain(int index);
    std::vector<ZipFileInfo> SubModels() const;

private:
    int IndexOf(const SceneObject* row) const;
    void ShowRole(SceneObject& row, bool isMain);

    Handle<SceneObject> mContainer;
    Handle<SceneObject> mTemplate;
    std::vector<Handle<SceneObject>> mRows;
};

} // namespace soma
