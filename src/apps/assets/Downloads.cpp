#include "apps/assets/Downloads.h"

#include "apps/assets/Sounds.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/markup/CompiledAssets.h"
#include "engine/core/Strings.h"
#include "resources/ResourcesClasses.h"
#include "resources/catalog/AssetId.h"
#include "resources/ciphers/EncryUtil.h"
#include "resources/downloads/AssetBundleRecords.h"

namespace soma {
namespace {

constexpr const char* ListName = "assetlist";

Result<AssetBundleSetting> ReadSetting(const BundleWriter& builtin) {
    RegisterResourcesClasses();
    const auto bytes = builtin.Finish();
    const auto bundle = bytes ? Bundle::Open(*bytes) : Fail(bytes);
    if (const auto setting = bundle ? (*bundle)->Load<AssetBundleSetting>("AssetBundleSetting") : nullptr)
        return *setting;
    return Fail("the built-in folder has no AssetBundleSetting");
}

NamedBundle ListBundle(const std::vector<NamedBundle>& bundles) {
    AssetInfoList list;
    for (const NamedBundle& bundle : bundles)
        for (const std::string& path : bundle.content.AssetPaths())
            list.AssetInfos.push_back({AssetId::Of(path).value().id, bundle.name});
    NamedBundle named{ListName};
    named.content.AddData(fmt::format("{}{}", ListName, asset_path::DataExtension), list);
    return named;
}

} // namespace

Result<std::map<std::string, Bytes>> MakeDownloads(const std::string& sourceFolder, const BundleWriter& builtin) {
    const auto setting = ReadSetting(builtin);
    auto assets = setting ? CompiledAssets::From(sourceFolder) : Fail(setting);
    if (!assets)
        return Fail(assets);
    assets->bundles.push_back(ListBundle(assets->bundles));

    std::map<std::string, Bytes> files;
    AssetBundleConfig config;
    for (const NamedBundle& bundle : assets->bundles) {
        const auto plain = bundle.content.Finish();
        const auto stored = plain ? EncryUtil::DESEncrypt(*plain, setting->EncryptKey, setting->EncryptIV) : plain;
        if (!stored)
            return Fail(stored);
        const std::string fileName = strings::Replace(bundle.name, "/", "_") + ".bundle";
        files[setting->Path + fileName] = *stored;
        config.assetBundleInfos.push_back(
            {bundle.name, fileName, bundle.name == ListName ? AssetBundleInfo::ListType : ""});
    }
    const std::string list = ToJson(config, Json::Layout::Indented);
    files[setting->Path + "config.txt"] = Bytes(list.begin(), list.end());

    for (int number = 1; const double hertz : {440, 494, 554, 659, 740, 880})
        files[fmt::format("Audios/COMMON/fc.all.{:02}.wav", number++)] = Chime(hertz);
    return files;
}

} // namespace soma
