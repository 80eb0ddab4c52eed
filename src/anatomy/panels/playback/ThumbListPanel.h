#pragma once

#include "anatomy/panels/AnimationUIViewBase.h"
#include "resources/tables/AnimationInfo.h"

namespace soma::anatomy {

/// Offers a model's clips as pictures. Its data is the `shared_ptr<AnimationListInfo>`.
class ThumbListPanel : public AnimationUIViewBase {
public:
    ThumbListPanel() : AnimationUIViewBase(UIViewType::Popup, UIPierceType::WithBg) {}

    void InitView() override;
    void UpdateView(const Any& uiData) override;
    void Clear();

private:
    /// One a frame, as each reads its picture.
    Routine BuildCells(std::shared_ptr<AnimationListInfo> clips, std::string modelFolder);
    void Pick(const std::string& clip);

    Handle<SceneObject> mContent;
    /// The table that the cells are for, also while they are being built.
    std::shared_ptr<AnimationListInfo> mClips;
    RoutineHandle mBuild;
};

} // namespace soma::anatomy
