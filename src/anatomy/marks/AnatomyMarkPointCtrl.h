#pragma once

#include <map>

#include "anatomy/AnatomyViewModel.h"
#include "anatomy/marks/AnatomyCircleMark.h"
#include "anatomy/marks/IMarkPointCtrl.h"
#include "engine/render/Renderer.h"

namespace soma::anatomy {

/// The viewer's markers. A selected one of style 0 to 2 glows, and one of style 3 shows another picture.
class AnatomyMarkPointCtrl : public Object, public IMarkPointCtrl, public IMarkSelection {
public:
    AnatomyMarkPointCtrl();

    /// The model's part views must be published. A marker whose record is malformed is logged and left out.
    void Initialize(std::shared_ptr<ModelHotPointList> list) override;
    void Show() override;
    void Hide() override;
    void ShowByType(const std::string& type) override;
    void Show(const std::string& modelId) override;
    void Hide(const std::string& modelId) override;
    void Clear() override;
    void Update() override;

    bool PointShow() const override { return mPointShow; }
    bool GetMarkState(const std::string& name) const override;
    std::optional<std::string> GetMarkType(const std::string& modelId) const override;
    void ClearMarkEffect() override;
    /// As a click on that marker.
    void SetPointState(const std::string& id);

private:
    void DisposeMarks();
    std::unique_ptr<AnatomyCircleMark> MakeMark(SceneObject& part, const HotPointInfo& record);
    void ClickModel(SceneObject* object);

    void InitMarkMeshRenderer(SceneObject& button, const std::string& id);
    void SetMarkStyple(SceneObject& button, const std::string& id);
    void SetSelectMarkColor(const std::string& id);
    void SetMarkClick(const std::string& id);
    std::shared_ptr<Texture> LoadIcon(const std::string& name) const;

    Renderer* RendererOf(const std::string& id) const;
    bool Deselect(const std::string& id);
    void Select(const std::string& id, Renderer& renderer, std::shared_ptr<Material> look);

    Handle<AnatomyViewModel> mViewModel;
    bool mPointShow = false;
    std::vector<std::unique_ptr<AnatomyCircleMark>> mMarks;
    MarkPinBatch mBatch;
    /// Of the markers that can be selected, by id.
    std::map<std::string, Handle<Renderer>> mRenderers;
    /// The selected markers, with the material that each goes back to.
    std::map<std::string, std::shared_ptr<Material>> mSelected;
    /// The last picture for the selected state that could be read. It stands in for one that cannot.
    std::shared_ptr<Texture> mSelectedIcon;
    std::string mSelectedIconName;
};

} // namespace soma::anatomy
