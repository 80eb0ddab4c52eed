#include "apps/assets/Downloads.h"

#include <numbers>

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

/// Half a second of a fading note, as a WAV file of one 16-bit channel.
Bytes Chime(double hertz) {
    constexpr int Rate = 22050, Samples = Rate / 2;
    Bytes file;
    const auto text = [&](std::string_view tag) { file.insert(file.end(), tag.begin(), tag.end()); };
    const auto numbers = [&](int size, std::initializer_list<int> values) {
        for (const int value : values)
            for (int i = 0; i < size; ++i)
                file.push_back(static_cast<std::uint8_t>(value >> 8 * i));
    };
    text("RIFF");
    numbers(4, {36 + 2 * Samples});
    text("WAVEfmt ");
    numbers(4, {16});
    numbers(2, {1, 1});
    numbers(4, {Rate, 2 * Rate});
    numbers(2, {2, 16});
    text("data");
    numbers(4, {2 * Samples});
    for (double i = 0; i < Samples; ++i) {
        const double wave = std::sin(2 * std::numbers::pi * hertz * i / Rate) * std::exp(-6 * i / Samples);
        numbers(2, {static_cast<int>(12000 * wave)});
    }
    return file;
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
