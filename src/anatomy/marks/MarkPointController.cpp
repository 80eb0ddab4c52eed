/*
 * Builds and drops sets of round markers for the rows of the hotpoint list, on the shown part or
 * on the model's root, and passes the frame update on to them.
 */
#include "anatomy/marks/MarkPointController.h"

#include "anatomy/manager/ShownModel.h"
#include "engine/core/Log.h"

namespace soma::anatomy {

void MarkPointController::Initialize(std::shared_ptr<ModelHotPointList> list) {
    Clear();
    mData = std::move(list);
}

void MarkPointController::Show() {
    Clear();
    if (!mData)
        return;
    for (const auto& row : mData->InfoList)
        if (row)
            AddSet(*row, FindShownPart(row->Id));
}

void MarkPointController::Show(const std::string& modelId) {
    // Works as a toggle: `erase` both tests for the part's sets and removes them, and only when
    // there were none is one added.
    if (!mData || mSets.erase(modelId) > 0)
        return;
    if (modelId.empty()) {
        for (const auto& row : mData->InfoList)
            if (row)
                AddSet(*row, nullptr);
    } else if (const auto row = mData->GetInfo(modelId)) {
        Log::Info("{}", row->Type);
        AddSet(*row, nullptr);
    }
}

void MarkPointController::Update() {
    for (const auto& [id, set] : mSets)
        set->OnUpdate();
}

// Without a root of its own the set goes on the shown model's root; with no model either, none is
// made.
void MarkPointController::AddSet(const HotPointInfoList& row, SceneObject* root) {
    if (!root && ShownModel())
        root = ShownModel()->Root;
    if (root)
        mSets.emplace(row.Id, std::make_unique<MarkPointCircleButton>(*root, row.HotPointInfos));
}

} // namespace soma::anatomy
