/*
 * Empties the state that the editor's windows share, finds markers in it and swaps edited entries
 * in both of its lists.
 */
#include "tools/editor/ModelToolViewModel.h"

namespace soma {

void ModelToolViewModel::Clear() {
    ModelEditorInfo.SetValue(nullptr);
    // Before the entries, or each of those would be looked for in every record.
    ModelRealtaionInfoDictionary.Clear();
    CurrentSelectModelRealtaionInfo.SetValue(nullptr);
    ModelExtensionInfos.Clear();
    HotpointModelViews.Clear();
    dicHotpointInfo.clear();
}

anatomy::IModelView* ModelToolViewModel::GetHotModelView(const std::string& id) const {
    // Null views are skipped, and the first match wins.
    for (anatomy::IModelView* view : HotpointModelViews)
        if (view && view->ID() == id)
            return view;
    return nullptr;
}

void ModelToolViewModel::ReplaceEntry(const InfoEntry& edited) {
    // The search goes on after a match, since an id may be in both lists and repeatedly in one.
    // UpdateAt keeps the entry's position.
    for (ObservableList<InfoEntry>* entries : {&ModelListInfos, &ModelExtensionInfos})
        for (int index = 0; index < entries->Count(); ++index)
            if ((*entries)[index]->Id == edited->Id)
                entries->UpdateAt(index, edited);
}

void ModelToolViewModel::Describe(Fields& fields) {
    fields.Add("InfoEditorType", InfoEditorType);
    fields.Add("ModelEditorInfo", ModelEditorInfo);
    fields.Add("CurrentSelectModelRealtaionInfo", CurrentSelectModelRealtaionInfo);
}

bool IsSummary(const ModelExtensionInfo& entry) {
    // The type is stored as text, so it is compared with the enumerator's name and must match
    // exactly.
    return entry.Type == EnumName(ModelExtensionTypeEnum::WORD);
}

} // namespace soma
