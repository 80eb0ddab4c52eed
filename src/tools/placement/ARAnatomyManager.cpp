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
    if (bundleID == currentBundlePath) {
        Log::Info("加载重复：{}", currentBundlePath);
        return done();
    }
    currentBundlePath = bundleID;
    sIsLoading = true;
    done.Add(&anatomyMgr, [&anatomyMgr] {
        // After a failure the model before is back, and the folder may be tried again.
        const ModelShowerBase* shown = anatomyMgr.CurrentModelControl();
        currentBundlePath = shown ? shown->ModelPath : "";
        sIsLoading = false;
        Log::Info("加载完成: {}", true);
    });
    anatomyMgr.Load(bundleID, std::move(done));
}

} // namespace soma::anatomy
