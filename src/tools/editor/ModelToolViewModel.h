#pragma once

#include <map>

#include "anatomy/operations/IModelView.h"
#include "framework/binding/ViewModelBase.h"
#include "framework/collections/ObservableDictionary.h"
#include "framework/collections/ObservableList.h"
#include "resources/tables/HotPointInfo.h"
#include "resources/tables/ModelExtensionInfo.h"
#include "resources/tables/ModelRealtaionInfo.h"
#include "tools/editor/ColorCache.h"

namespace soma {

enum class InfoEditorEnumType { NORMAL, HOTPOINT };

/// A summary text, or a link to a model or a piece of media.
using InfoEntry = std::shared_ptr<ModelExtensionInfo>;
/// Which entries belong to one part or marker.
using RelationRecord = std::shared_ptr<ModelRealtaionInfo>;

/// What the information editor's windows share.
class ModelToolViewModel : public ViewModelBase {
public:
    /// The types of a mark point and of a hotpoint.
    static constexpr const char* MK = "MK";
    static constexpr const char* HT = "HT";

    /// 1 while the inspector shows the controls for a marker, else 0.
    BindableProperty<int> InfoEditorType;
    InfoEditorEnumType infoEditorEnumType = InfoEditorEnumType::NORMAL;

    /// The entry in the edit window.
    BindableProperty<InfoEntry> ModelEditorInfo;
    /// The model's own entries and those attached since it was loaded. An id may be there more than once.
    ObservableList<InfoEntry> ModelExtensionInfos;
    /// The library, which outlasts the model.
    ObservableList<InfoEntry> ModelListInfos;

    /// By the id of the part or marker.
    ObservableDictionary<std::string, RelationRecord> ModelRealtaionInfoDictionary;
    /// The record in the inspector.
    BindableProperty<RelationRecord> CurrentSelectModelRealtaionInfo;

    ObservableList<Handle<anatomy::IModelView>> HotpointModelViews;
    /// The style and type of each marker.
    std::map<std::string, HotPointInfo> dicHotpointInfo;
    ColorCache MColorCache;

    /// Forgets all that belongs to the model.
    void Clear();
    anatomy::IModelView* GetHotModelView(const std::string& id) const;
    /// Wherever the library or the model has an entry of that id.
    void ReplaceEntry(const InfoEntry& edited);

    void Describe(Fields& fields) override;
};

/// A summary belongs to a part once; entries of all other types are links.
bool IsSummary(const ModelExtensionInfo& entry);

} // namespace soma
