#include "ar/book/ARBookMenuControl.h"

#include "anatomy/manager/AnatomyManager.h"
#include "ar/ISendMsgMobile.h"
#include "ar/book/ARBookXML.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/Threads.h"
#include "engine/io/Paths.h"
#include "framework/binding/ViewModelBinder.h"
#include "framework/services/SimpleContext.h"
#include "resources/files/FileUtil.h"

namespace soma {
namespace {

constexpr float BytesPerMegabyte = 1 << 20;

void ShowProgress(float progress) {
    ViewModelBinder::Add<ProgressViewModel>().Progress.SetValue(progress);
}

} // namespace

ARBookMenuControl::ARBookMenuControl() : mModelLoader(SimpleContext::Get<anatomy::IModelLoader>()) {}

bool ARBookMenuControl::StartARAction() {
    const std::string book = SimpleContext::Get<ISendMsgMobile>()->GetCommonPath();
    if (book != mBook) {
        Clear();
        mBook = book;
        ARBookXML::GetModelList(book);
    } else if (!TakeNewDownloads()) {
        Finish();
        return false;
    }
    mIsLoading = true;
    return true;
}

Routine ARBookMenuControl::ARModelLoad() {
    // Run for this object, so that `Clear` can stop it whoever waits for it.
    co_await Routines::Start(*this, LoadNext());
}

void ARBookMenuControl::Clear() {
    Routines::StopAllOf(*this);
    const auto folders = mBook ? std::exchange(ARBookXML::modelPalthList, {}) : std::vector<std::string>();
    Log::Info("清除model:{}", folders.size());
    for (const std::string& folder : folders)
        anatomy::AnatomyManager::Instance().Unload(folder);
    if (mBook)
        ARBookXML::Forget();
    mBook.reset();
    mIndex = 0;
    mTotalSize = 0;
    mIsLoading = false;
}

bool ARBookMenuControl::TakeNewDownloads() {
    if (ARBookXML::nonModelPathList.empty())
        return false;
    mIndex = ARBookXML::modelPalthList.size();
    Log::Info("1 模型的个数:{}", mIndex);
    for (const std::string& folder : std::exchange(ARBookXML::nonModelPathList, {}))
        (ARBookXML::IsDownloaded(folder) ? ARBookXML::modelPalthList : ARBookXML::nonModelPathList).push_back(folder);
    return mIndex < ARBookXML::modelPalthList.size();
}

Routine ARBookMenuControl::LoadNext() {
    const LoadingScope loading;
    const std::size_t count = mBook ? ARBookXML::modelPalthList.size() : 0;
    if (mIndex >= count)
        co_return Finish();

    // A copy: the list may change while this routine waits.
    const std::string folder = ARBookXML::modelPalthList[mIndex]; // NOLINT(performance-unnecessary-copy-initialization)
    const auto progress = [index = mIndex, count](float share) { ShowProgress((index + share) / count); };
    progress(0);
    if (FitsBudget(folder) && WantsPreloading(folder)) {
        Log::Info("加载:{}", folder);
        co_await mModelLoader->LoadAsyn(folder, progress, {});
    }
    co_await NextFrame();
    if (++mIndex < count)
        co_return finishAction(false);
    ShowProgress(1);
    Finish();
}

void ARBookMenuControl::Finish() {
    mIsLoading = false;
    finishAction(true);
}

bool ARBookMenuControl::FitsBudget(const std::string& folder) {
    const auto manifest = BundleManifest::Load(paths::Join(folder, BundleManifest::FileName));
    if (!manifest || manifest->bundleInfos.empty()) {
        Log::Warning("{} is skipped: {}", folder, manifest ? "its catalog lists no bundle" : manifest.error());
        return false;
    }
    const float size = static_cast<float>(manifest->bundleInfos.front().fileSize) / BytesPerMegabyte;
    Log::Info("文件大小:={}", size);
    mTotalSize += size;
    if (mTotalSize > MaxSize)
        Log::Warning("总大小超出{},目前大小{}", MaxSize, mTotalSize);
    return mTotalSize <= MaxSize;
}

bool ARBookMenuControl::WantsPreloading(const std::string& folder) {
    const auto text = FileUtil::ReadFile(paths::Join(folder, BundleInfoData::FileName));
    const auto record = FromJson<BundleInfoData>(text.value_or(""));
    if (!record)
        Log::Warning("{} is skipped: its {} cannot be read", folder, BundleInfoData::FileName);
    else if (!record->IsInit)
        Log::Info("不需要初始化:{}", record->NameCN);
    return record && record->IsInit;
}

} // namespace soma
