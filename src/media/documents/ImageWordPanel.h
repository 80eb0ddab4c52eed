#pragma once

#include "framework/binding/ViewModelBinder.h"
#include "media/documents/ImageWordViewModel.h"
#include "ui/views/CommonUIBase.h"

namespace soma {

/// Shows the document that `ImageWordViewModel::Path` names: set that, then show the window. Hiding empties it.
class ImageWordPanel : public CommonUIBase {
public:
    void InitView() override;
    void HideView(const Action<>& action) override;
    void Dispose() override;

private:
    void SetPath(const std::string& path);
    void SetTitle(const std::string& title) { SetText("TitleText", title); }
    void AddParagraphItem(const std::shared_ptr<ParagraphsItem>& item);
    static void AddPicture(SceneObject& original, const ImageInfo& info);
    void ClearUp();

    Handle<ImageWordViewModel> mViewModel = ViewModelBinder::Add<ImageWordViewModel>();
    std::vector<Handle<SceneObject>> mParagraphs;
};

} // namespace soma
