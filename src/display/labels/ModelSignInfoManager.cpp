/*
 * Creates the labels of a part from its label file, updates them each frame and disposes of them
 * when the part is hidden. Each list entry ties one label to its part; `Remove` cuts that tie,
 * after which `Hide` no longer finds the label but `LateUpdate` still updates it.
 */
#include "display/labels/ModelSignInfoManager.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace soma {

namespace {

std::shared_ptr<ModelSignInfoBase> NewLabel(std::string_view kind) {
    if (kind == "SignInfoLineLabel")
        return std::make_shared<SignInfoLineLabel>();
    return kind == "SignInfoNormal" ? std::make_shared<SignInfoNormal>() : nullptr;
}

} // namespace

void ModelSignInfoManager::Show(SceneObject& part, const SignLabelInfo& info) {
    if (std::ranges::any_of(mLabels, [&](const Shown& shown) { return shown.part == &part; }))
        return;
    for (const SignLabel& entry : info.SignLabelList) {
        // Must come before `OnInit`, which takes both values without a check of its own.
        if (!entry.GetPosition() || !entry.GetAgle()) {
            Log::Error("the label {} of {} has unreadable coordinates", entry.ID, info.ID);
        } else if (auto label = NewLabel(info.Type)) {
            label->OnInit(part, entry);
            mLabels.push_back({part, std::move(label)});
        }
    }
}

void ModelSignInfoManager::Hide(const SceneObject& part) {
    // The list is taken out whole and the labels of other parts are put back, in their old order.
    for (Shown& shown : std::exchange(mLabels, {}))
        if (shown.part == &part) {
            shown.label->Dispose();
            // Keeps the label object alive for the rest of the frame, in case a call on it is
            // still under way.
            World::KeepUntilEndOfFrame(shown.label);
        } else {
            mLabels.push_back(std::move(shown));
        }
}

void ModelSignInfoManager::Remove(const SceneObject& part) {
    for (Shown& shown : mLabels)
        if (shown.part == &part)
            shown.part = nullptr;
}

void ModelSignInfoManager::LateUpdate() {
    for (const Shown& shown : mLabels)
        shown.label->OnUpdate();
}

} // namespace soma
