/*
 * Hands the data classes for bundles, model assets and versions to the engine's class registry
 * when RegisterResourcesClasses is called.
 */
#include "resources/ResourcesClasses.h"

#include "engine/core/Class.h"
#include "resources/downloads/AssetBundleRecords.h"
#include "resources/tables/AppVirsion.h"
#include "resources/tables/ModelAssetsInfo.h"

namespace soma {

void RegisterResourcesClasses() {
    RegisterClasses<ModelAssetsInfo, AssetBundleSetting, EncryptBundleConfig, AssetInfoList, AssetBundlePathData>();
    RegisterClasses<VersionKey>();
}

} // namespace soma
