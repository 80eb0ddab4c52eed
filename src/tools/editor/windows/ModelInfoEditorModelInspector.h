#pragma once

#include "engine/canvas/controls/Dropdown.h"
#include "tools/editor/windows/AnatomyModelToolUIBase.h"

namespace soma {

/// Shows the summary and the links of the selected part, and the style and type of a marker. What is attached or
/// removed here goes for every part of the selection.
class ModelInfoEditorModelInspector : public AnatomyModelToolUIBase {
public:
    /// The side list that opens with the inspector.
    enum class InfoTypEnum { NONE, RESUME, EXTENSION };

    void InitView() override;
    void ShowView(const Action<>& action) override;
    void HideView(const Action<>& action) override;

    void DeleteResumInfo();
    void DeleteReleationInfo(const std::string& id);
    /// Among the model's entries; null when there is none.
    InfoEntry GetModelExtensionInfoByID(const std::string& id) const;

private:
    const RelationRecord& Shown() const { return mTool->CurrentSelectModelRealtaionInfo.Value(); }
    void UpdatePanel();
    void ShowRecord();
    void ShowEntry(SceneObject& block, const std::string& id) const;
    void AddLinkBlock(const std::string& id);
    void ShowSideList(InfoTypEnum type);

    void CopyToSelection(const ModelRealtaionInfo& shown);
    /// Changes the shown record and those of the selected parts.
    void EditSelection(const std::function<void(ModelRealtaionInfo&)>& edit);
    void Store(const ModelRealtaionInfo& record);
    void DropSummary(const std::string& entryId);
    void EntryReplaced(const InfoEntry& before, const InfoEntry& after);

    /// The style and type of the shown marker; null for a part.
    HotPointInfo* ShownHotpoint() const;
    void ShowHotpointControls();
    void SetStyle(int style);
    void SetType(const char* type, bool chosen);

    InfoTypEnum mInfoType = InfoTypEnum::NONE;
    Handle<SceneObject> mLinkTemplate;
    std::vector<Handle<SceneObject>> mLinkBlocks;
    Handle<Dropdown> mStyle;
};

} // namespace soma
