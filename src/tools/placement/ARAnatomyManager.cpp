#include "tools/placement/ARAnatomyManager.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace soma::anatomy {

void ARAnatomyManager::LoadModle(AnatomyManager& anatomyMgr, const std::string& bundleID, Action<> done) {
    if (!Files::IsFolder(bundleID))
        return Log::Warning(" 不存在：{}", bundleID);
    Log::Info("是否加载: {}", sIsLoading);
    if (sIsLoading)
        return;
    // A load may have failed since, or the viewer's own windows may have switched models.
    const ModelShowerBase* shown = anatomyMgr.CurrentModelControl();
    if (bundleID == currentBundlePath && shown && shown->ModelPath == bundleID) {
        Log::Info("加载重复：{}", currentBundlePath);
        return done();
    }
    currentBundlePath = bundleID;
    sIsLoading = true;
    done.Add(&anatomyMgr, [] {
        sIsLoading = false;
        Log::Info("加载完成: {}", true);
    });
    anatomyMgr.Load(bundleID, std::move(done));
}

} // namespace soma::anatomy
