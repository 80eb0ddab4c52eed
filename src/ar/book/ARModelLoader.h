#pragma once

#include "anatomy/loading/ModelLoader.h"

namespace soma::anatomy {

/// The host scene's loader, which both the book and the model manager use. It loads one folder at a time, since all
/// put their tables into one store, and leaves the store's other tables alone.
class ARModelLoader : public ModelLoader {
public:
    Routine LoadAsyn(std::string path, Action<float> progress, RecordAction result) override;

protected:
    /// Without a record nothing is touched.
    Task<bool> LoadContent(std::string folder, std::shared_ptr<BundleInfoData> record, Action<float> progress) override;
    void ForgetTables() override;
    void LogOpening(const std::string& folder) const override;
    void LogUnloaded(const std::string& id, const BundleInfoData& record) const override;

private:
    /// Held by the load that is running, however that ends.
    std::weak_ptr<Object> mTurn;
};

} // namespace soma::anatomy
