/*
 * Turns a source folder into a map from relative file name to bytes, which the caller writes below
 * a streaming folder. The settings come first: the folder, key and IV for the bundles are read
 * back out of the built-in bundle that is still being packed. The compiled bundles then gain one
 * more that lists their contents, and each is finished, enciphered and entered in the config text.
 * The first failed result ends the work and is passed up, so no partial map is returned.
 */
#include "apps/assets/Downloads.h"

#include "apps/assets/Sounds.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/markup/CompiledAssets.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "resources/ResourcesClasses.h"
#include "resources/catalog/AssetId.h"
#include "resources/ciphers/EncryUtil.h"
#include "resources/downloads/AssetBundleRecords.h"
#include "resources/tables/AppVirsion.h"

namespace soma {
namespace {

constexpr const char* ListName = "assetlist";

template <class T>
Result<T> ReadSetting(const BundleWriter& builtin, std::string_view name) {
    // Comes before the bundle is opened, so that the resource classes are registered when Load
    // looks for a T.
    RegisterResourcesClasses();
    const auto bytes = builtin.Finish();
    const auto bundle = bytes ? Bundle::Open(*bytes) : Fail(bytes);
    // A bundle that can't be finished or opened ends in the same message as a name that isn't in
    // it.
    if (const auto setting = bundle ? (*bundle)->template Load<T>(name) : nullptr)
        return *setting;
    return Fail("the built-in folder has no {}", name);
}

/// "vision.json" of the sources, enciphered with the built-in key.
Result<Bytes> VersionFile(const std::string& sourceFolder, const BundleWriter& builtin) {
    const auto key = ReadSetting<VersionKey>(builtin, "key");
    // The file lies beside the source folder, not in it.
    const auto text = key ? Files::ReadText(sourceFolder + "/../vision.json") : Fail(key);
    const auto version = text ? FromJson<AppVirsion>(*text) : Fail(text);
    return version ? version->Seal(key->Password) : Fail(version);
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
    const auto setting = ReadSetting<AssetBundleSetting>(builtin, "AssetBundleSetting");
    auto assets = setting ? CompiledAssets::From(sourceFolder) : Fail(setting);
    if (!assets)
        return Fail(assets);
    // The list is made before it joins the others, so it has no entries for its own content.
    assets->bundles.push_back(ListBundle(assets->bundles));

    const auto version = VersionFile(sourceFolder, builtin);
    if (!version)
        return Fail(version);
    std::map<std::string, Bytes> files;
    files[AppVirsion::FileName] = *version;
    AssetBundleConfig config;
    for (const NamedBundle& bundle : assets->bundles) {
        const auto plain = bundle.content.Finish();
        const auto stored = plain ? EncryUtil::DESEncrypt(*plain, setting->EncryptKey, setting->EncryptIV) : plain;
        if (!stored)
            return Fail(stored);
        // "a/b" becomes "a_b.bundle", so the bundles lie flat in one folder, and their names must
        // differ in more than "/" against "_". The config keeps the true name beside the file
        // name.
        const std::string fileName = strings::Replace(bundle.name, "/", "_") + ".bundle";
        // Joined without a separator, so the setting's path must bring its own at the end.
        files[setting->Path + fileName] = *stored;
        config.assetBundleInfos.push_back(
            {bundle.name, fileName, bundle.name == ListName ? AssetBundleInfo::ListType : ""});
    }
    const std::string list = ToJson(config, Json::Layout::Indented);
    files[setting->Path + "config.txt"] = Bytes(list.begin(), list.end());

    // 440 Hz goes to "fc.all.01.wav" and 880 Hz to "fc.all.06.wav".
    for (int number = 1; const double hertz : {440, 494, 554, 659, 740, 880})
        files[fmt::format("Audios/COMMON/fc.all.{:02}.wav", number++)] = Chime(hertz);
    return files;
}

} // namespace soma
