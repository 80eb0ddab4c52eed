#pragma once

#include <map>

#include "anatomy/AnatomyViewModel.h"
#include "anatomy/loading/IModelLoader.h"
#include "resources/files/IFileOperation.h"
#include "resources/loaders/IResLoad.h"

namespace soma::anatomy {

class ModelLoader : public Object, public IModelLoader {
public:
    /// Takes the registered `IFileOperation`, whose root it empties, and `IResLoad`.
    ModelLoader();

    Routine LoadAsyn(std::string path, Action<float> progress, RecordAction result) override;
    void Unload(const std::string& bundleID) override;

protected:
    /// The bundle and the tables. Gives whether the model can be shown.
    virtual Task<bool> LoadContent(std::string folder, std::shared_ptr<BundleInfoData> record, Action<float> progress);
    /// Replaces the tables in the store by those of `folder`, which ends in "/".
    virtual Routine LoadDataAsyn(std::string folder);
    virtual void ForgetTables();
    virtual void LogOpening(const std::string& folder) const;
    virtual void LogUnloaded(const std::string& id, const BundleInfoData& record) const;

private:
    /// Logs why it gives null.
    static std::shared_ptr<BundleInfoData> ParseRecord(const std::string& text, const std::string& path);
    /// Lets go of the bundle that the folder named before, if it named another.
    void Keep(const std::string& folder, std::shared_ptr<BundleInfoData> record);
    /// A record that names no bundle counts as loaded.
    Task<bool> LoadBundle(std::string bundlePath, Action<float> progress);

    Handle<IFileOperation> mFileOperation;
    Handle<IResLoad> mResLoad;
    Handle<AnatomyViewModel> mViewModel;
    /// The folders that are loaded, by `paths::Normalize` of their whole paths.
    std::map<std::string, std::shared_ptr<BundleInfoData>> mRecords;
};

} // namespace soma::anatomy
