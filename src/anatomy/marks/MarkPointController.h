#pragma once

#include <map>

#include "anatomy/marks/IMarkPointCtrl.h"
#include "anatomy/marks/MarkPointBase.h"

namespace soma::anatomy {

/// The markers of the authoring scenes: one set for each part, made when it is shown and destroyed when it is hidden.
class MarkPointController : public Object, public IMarkPointCtrl {
public:
    void Initialize(std::shared_ptr<ModelHotPointList> list) override;
    void Show() override;
    void Hide() override { Clear(); }
    void ShowByType(const std::string&) override {}
    /// Puts that part's set on the model's root, or takes it away if it is there. An empty id puts all sets there.
    void Show(const std::string& modelId) override;
    void Hide(const std::string& modelId) override { mSets.erase(modelId); }
    void Clear() override { mSets.clear(); }
    void Update() override;

private:
    void AddSet(const HotPointInfoList& row, SceneObject* root);

    std::shared_ptr<ModelHotPointList> mData;
    /// By the part's id.
    std::multimap<std::string, std::unique_ptr<MarkPointBase>> mSets;
};

} // namespace soma::anatomy
