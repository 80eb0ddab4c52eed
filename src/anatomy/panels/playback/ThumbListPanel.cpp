/*
 * Fills a popup with a clickable cell for each clip of a model and hands the id of the picked clip
 * to the animation view model. UpdateView takes the clip table, clears the cells of the table
 * before and starts a routine that adds the new ones over several frames. A click on a cell ends
 * in Pick, which also closes the panel.
 */
#include "anatomy/panels/playback/ThumbListPanel.h"

#include "anatomy/AnatomyViewModel.h"
#include "anatomy/animation/AnimationViewModel.h"
#include "anatomy/panels/ViewerControls.h"
#include "engine/canvas/text/Text.h"
#include "framework/binding/ViewModelBinder.h"
#include "resources/builtin/ResKit.h"

namespace soma::anatomy {

void ThumbListPanel::InitView() {
    AnimationUIViewBase::InitView();
    mContent = Child("Scroll View/Viewport/Content");
    OnClick("Image/Button_关闭", [this] { HideSelf(); });
}

void ThumbListPanel::UpdateView(const Any& uiData) {
    const auto* clips = uiData.As<std::shared_ptr<AnimationListInfo>>();
    if (!clips || !*clips)
        return;
    Log::Info("000000000000000000000000000 === {}", (*clips)->InfoList.size());
    // Compares pointers, not contents: the same table keeps its cells, or lets its build run on,
    // while a new object is built afresh.
    if (*clips == mClips)
        return;
    Clear();
    mClips = *clips;
    mBuild = Start(BuildCells(mClips, ViewModelBinder::Add<AnatomyViewModel>().LoadModelPath));
}

void ThumbListPanel::Clear() {
    // Comes first, or the routine would go on adding old cells to the emptied content.
    mBuild.Stop();
    mClips = nullptr;
    for (SceneObject* cell : mContent->Children())
        cell->DestroyNow();
}

Routine ThumbListPanel::BuildCells(std::shared_ptr<AnimationListInfo> clips, std::string modelFolder) {
    Log::Info("11111111111111111111111111 === {}", clips->InfoList.size());
    for (const auto& clip : clips->InfoList) {
        const Handle<SceneObject> cell = ResKit::LoadGameObject("ThumbItem", mContent);
        cell->SetName("ThumbItem " + clip->Id);
        cell->Find("label")->Get<Text>()->text = clip->Name;
        cell->Get<Button>()->OnClick.Add(this, [this, id = clip->Id] { Pick(id); });
        Start(LoadThumbnail(cell->Find("thumb")->Get<Image>(), modelFolder + "/" + clip->Path));
        co_await NextFrame();
    }
}

void ThumbListPanel::Pick(const std::string& clip) {
    ViewModelBinder::Add<AnimationViewModel>().OnSetAnimClipName(clip);
    HideSelf();
}

} // namespace soma::anatomy
