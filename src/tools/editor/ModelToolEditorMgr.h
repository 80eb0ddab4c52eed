#pragma once

#include "tools/editor/EditedTables.h"
#include "tools/editor/HotpointModelShower.h"
#include "tools/editor/InfoLibrary.h"

namespace soma {

/// Runs the information editor: it reads the tables of each model that is shown, follows the selection, and saves.
class ModelToolEditorMgr : public Object, public virtual IDisposable {
public:
    /// Throws unless the registered ray caster is a `KeyRayCast`.
    ModelToolEditorMgr();
    void Dispose() override;

    InfoLibrary library;

    /// The folder of the model in the editor; empty without one, and while one loads.
    const std::string& ModelFolder() const { return mFolder; }

    /// Lists the parts, or shows and lists the markers.
    void SetModeInfoEditorMode(InfoEditorEnumType type);

    /// Whether a save would write what the folder's tables did not hold when they were read or saved last.
    bool HasUnsavedEdits() const;
    /// Runs `load`, which puts another model in place of the editor's: at once, or over unsaved edits only once the
    /// author has agreed to lose them. Without an editor it runs at once.
    static void AskBeforeLoad(Action<> load);

    /// The tables are replaced as one: afterwards the folder holds all of them as they were or all of them new. The
    /// error names the table that could not be written.
    [[nodiscard]] Result<> SaveTables();

    /// Writes into the model's folder.
    template <Record T>
    [[nodiscard]] Result<> SaveJsonData(std::string_view fileName, const T& record) const {
        return WriteIntoModel(fileName, ToJson(record));
    }

    /// Writes to any path, opens its folder in the file manager and gives the path. An empty one writes nothing.
    template <class Table>
    [[nodiscard]] static Result<std::string> SaveOpenData(std::string_view path,
                                                          std::vector<typename Table::Row> rows) {
        return WriteAndReveal(path, ToJson(TableOf<Table>(std::move(rows))));
    }

    /// The guard of the application's close: over unsaved edits it asks, and quits once the author agrees.
    bool MayClose() const;

    /// The tables that have changed in the folder since this editor read or saved them last, by file name; none when
    /// the folder has gone.
    std::vector<std::string> ChangedOnDisk() const;
    /// Runs `save` at once, or over tables that another program changed only once the author has agreed to write over
    /// them.
    void AskBeforeOverwrite(Action<> save) const;

private:
    template <class Table>
    static Table TableOf(std::vector<typename Table::Row> rows) {
        Table table;
        table.InfoList = std::move(rows);
        return table;
    }
    Result<> WriteIntoModel(std::string_view fileName, std::string_view text) const;
    static Result<std::string> WriteAndReveal(std::string_view path, std::string_view text);
    /// Runs `go` once the author has agreed that `doing` loses the unsaved edits.
    static void AskToLoseEdits(std::string_view doing, Action<> go);

    void LoadModelReset();
    void LoadModelCompleted();
    Routine RestoreAfterFailedLoad(std::string folder, EditedTables tables, std::string saved, TableStamps onDisk);
    void Edit(std::string folder, const EditedTables& tables);
    void PublishRecord();
    EditedTables Gather() const;
    /// What `HasUnsavedEdits` compares.
    std::string SavedForm() const;
    std::vector<InfoEntry> ExtensionRows(const std::vector<RelationRecord>& records) const;

    void CreateHotpoint(const RayHitClass* hit);
    void SelectModelObject(const Handle<SceneObject>& object);
    void UpdateModelViewList(SharedList<Handle<anatomy::IAnatomyModelView>> parts);
    void UpdateSelectedModelViewList(SharedList<Handle<anatomy::IAnatomyModelView>> parts);
    void UpdateSelectedCount(int count);

    Handle<anatomy::AnatomyViewModel> mAnatomy;
    Handle<ModelToolViewModel> mTool;
    HotpointModelShower mHotpoints;

    std::string mFolder;
    /// A failure when the folder has a table that could not be read, and must therefore not be written over.
    Result<> mTablesRead;
    /// The entries that were attached to nothing when the model was loaded; a save keeps them.
    std::vector<InfoEntry> mUnattached;
    /// The `SavedForm` of the tables as they were read or saved last.
    std::string mSaved;
    /// The files of the tables as they were then.
    TableStamps mOnDisk;
    RoutineHandle mRestore;
};

} // namespace soma
