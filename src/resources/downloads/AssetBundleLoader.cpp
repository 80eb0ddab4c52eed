#include "resources/downloads/AssetBundleLoader.h"

#include <algorithm>

#include "engine/assets/Builtin.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Threads.h"
#include "engine/io/Files.h"
#include "engine/io/WebLoader.h"
#include "resources/ciphers/EncryUtil.h"

namespace soma {
namespace {

Result<std::shared_ptr<Bundle>> Open(Bytes file, const std::string& name, const std::string& key,
                                     const std::string& iv) {
    const double start = Clock::RealTime();
    const auto plain = EncryUtil::DESDecrypt(std::move(file), key, iv);
    if (!plain)
        return Fail("{}: {}", name, plain.error());
    Log::Info("解密耗时：{:.4f}", Clock::RealTime() - start);
    return Bundle::Open(*plain, name);
}

} // namespace

AssetBundleLoader::AssetBundleLoader() {
    if (const auto setting = Builtin::Load<AssetBundleSetting>("AssetBundleSetting"))
        Setting = *setting;
    else
        Log::Error("AssetBundleLoader 初始化失败！");
}

std::string AssetBundleLoader::GetAssetBundlePath() const {
    if (Setting.Path.empty())
        Log::Error("资源加载地址错误！");
    return paths::IsRemote(Setting.Path) ? Setting.Path
                                         : "file:///" + PathUtil::GetStreamingAssetsPath() + Setting.Path;
}

Routine AssetBundleLoader::LoadConfig(std::string file, Action<> action) {
    const auto text = co_await WebLoader::Fetch(GetAssetBundlePath() + file);
    const auto config = text ? FromJson<AssetBundleConfig>(AsText(*text)) : Fail(text);
    if (!config)
        co_return Log::Error("资源下载错误：{}: {}", file, config.error());
    for (const AssetBundleInfo& info : config->assetBundleInfos)
        if (GetEncryptBundleName(info.AssetName).empty())
            mListed.push_back(info);
    action();
}

Routine AssetBundleLoader::LoadData(std::string address, Action<const std::string&> action) {
    if (const auto text = co_await WebLoader::Fetch(address))
        action(std::string(strings::WithoutByteOrderMark(AsText(*text))));
}

std::vector<std::string> AssetBundleLoader::ListBundleNames() const {
    std::vector<std::string> names;
    for (const AssetBundleInfo& info : mListed)
        if (info.ABType == AssetBundleInfo::ListType)
            names.push_back(info.AssetName);
    return names;
}

Routine AssetBundleLoader::LoadAssetBundleByWWW(std::string name, Action<float> progress, Action<> done) {
    if (IsInAssetBundleCache(name))
        co_return;
    Log::Info("{}", name);
    const auto bundle = co_await Download(name, progress);
    if (!bundle)
        co_return Log::Error("资源下载错误：{}", bundle.error());
    AddAssetBundle(name, *bundle);
    progress(1);
    done();
}

Task<Result<std::shared_ptr<Bundle>>> AssetBundleLoader::Download(std::string name, Action<float> progress) {
    const std::string fileName = GetEncryptBundleName(name);
    if (fileName.empty())
        co_return Fail("the bundle list has no \"{}\"", name);
    const std::string folder = GetAssetBundlePath();
    if (const auto inside = Files::Inside(folder, fileName); !inside)
        co_return Fail(inside);
    Log::Info("{}{}", folder, fileName);
    auto file =
        co_await WebLoader::Fetch(folder + fileName, progress, WebLoader::DefaultTimeout(), WebLoader::Most::Bundle);
    if (!file)
        co_return Fail(file);
    co_return co_await OnWorker([file = *std::move(file), name, key = Setting.EncryptKey,
                                 iv = Setting.EncryptIV]() mutable { return Open(std::move(file), name, key, iv); });
}

Routine AssetBundleLoader::LoadAssetBundlesByWWW(std::vector<std::string> names, Action<float> progress,
                                                 Action<> done) {
    float finished = 0;
    bool areAllOpen = true;
    for (const std::string& name : names) {
        co_await LoadAssetBundleByWWW(name, [&](float part) { progress((finished + part) / names.size()); });
        areAllOpen = areAllOpen && IsInAssetBundleCache(name);
        ++finished;
    }
    if (!areAllOpen)
        co_return;
    done();
    progress(1);
}

void AssetBundleLoader::AddAssetBundle(const std::string& name, std::shared_ptr<Bundle> bundle) {
    mBundles.try_emplace(strings::Lower(name), std::move(bundle));
}

std::shared_ptr<Bundle> AssetBundleLoader::GetAssetBundle(const std::string& name) const {
    if (IsInAssetBundleCache(name))
        return mBundles.at(strings::Lower(name));
    Log::Warning("资源包：{}不存在！可能还未加载！", name);
    return nullptr;
}

bool AssetBundleLoader::IsInAssetBundleCache(const std::string& name) const {
    return mBundles.contains(strings::Lower(name));
}

void AssetBundleLoader::RemoveAssetBundle(const std::string& name) {
    if (GetAssetBundle(name))
        mBundles.erase(strings::Lower(name));
}

std::string AssetBundleLoader::GetEncryptBundleName(const std::string& name) const {
    const auto found = std::ranges::find_if(
        mListed, [&](const AssetBundleInfo& info) { return strings::EqualsIgnoreCase(info.AssetName, name); });
    return found == mListed.end() ? "" : found->BundleName;
}

void AssetBundleLoader::AddAssetName(const std::string& assetName, const std::string& bundleName) {
    mBundleOfAsset.try_emplace(assetName, bundleName);
}

std::string AssetBundleLoader::GetAssetBundleName(const std::string& assetName) const {
    const auto found = mBundleOfAsset.find(assetName);
    return found == mBundleOfAsset.end() ? "" : found->second;
}

} // namespace soma
