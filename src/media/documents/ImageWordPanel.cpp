/*
 * Turns the path in the view model into a page of paragraphs and pictures. A change of Path
 * reaches SetPath, which reads and parses the file and writes Title and Paragraphs back to the
 * view model; the listeners on those then fill the window. mParagraphs tracks the scene objects
 * made for the current document, and ClearUp destroys them before the next load and on disposal.
 */
#include "media/documents/ImageWordPanel.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/text/Text.h"
#include "framework/util/Util.h"
#include "media/images/Thumbnails.h"
#include "ui/UIEventCode.h"
#include "ui/UIUtil.h"

namespace soma {
namespace {

void ShowUnlessEmpty(SceneObject& label, const std::string& text) {
    label.Get<Text>()->text = text;
    label.SetActive(!text.empty());
}

} // namespace

void ImageWordPanel::InitView() {
    CommonUIBase::InitView();
    OnClick("Button_Close", [this] { HideSelf(); });
    mViewModel->Title.AddListener(this, &ImageWordPanel::SetTitle);
    mViewModel->Path.AddListener(this, &ImageWordPanel::SetPath);
    mViewModel->Paragraphs.OnAdd.Add(this, &ImageWordPanel::AddParagraphItem);
    // The first document is named before there is a window to hear of it.
    SetTitle(mViewModel->Title.Value());
    // Runs after the listeners are added, because loading hands over the title and paragraphs only
    // through them.
    SetPath(mViewModel->Path.Value());
}

void ImageWordPanel::HideView(const Action<>& action) {
    // An empty path makes SetPath clear the paragraphs and stop before it reads.
    mViewModel->Path.SetValue("");
    CommonUIBase::HideView(action);
}

void ImageWordPanel::Dispose() {
    ClearUp();
    CommonUIBase::Dispose();
}

void ImageWordPanel::SetPath(const std::string& path) {
    // Clearing comes first, so a file that cannot be read or parsed leaves no paragraphs of the
    // previous one on screen.
    ClearUp();
    const auto text = path.empty() ? std::nullopt : fileOperation->ReadFile(path);
    if (!text)
        return;
    Log::Info("{}{}", path, *text);
    const auto document = FromJson<ImageWord>(*text);
    if (!document)
        return Log::Error("{}: {}", path, document.error());

    mViewModel->Title.SetValue(document->Title);
    // Only additions are listened to: this empties the list, while ClearUp has already dealt with
    // the scene objects.
    mViewModel->Paragraphs.Clear();
    for (const auto& paragraph : document->Paragraphs)
        mViewModel->Paragraphs.Add(paragraph);
    Child<ScrollView>("Scroll View").SetOffset({});
}

void ImageWordPanel::AddParagraphItem(const std::shared_ptr<ParagraphsItem>& item) {
    if (!item)
        return;
    SceneObject& paragraph = UIUtil::CreateButton(Child("Scroll View/Viewport/Content/paragraphItem"));
    mParagraphs.emplace_back(paragraph);
    ShowUnlessEmpty(*paragraph.Find("cntTitle"), item->Name);
    ShowUnlessEmpty(*paragraph.Find("cnt"), item->Content);
    paragraph.Find("imagePanel")->SetActive(!item->Images.empty());
    for (const ImageInfo& info : item->Images)
        AddPicture(*paragraph.Find("imagePanel/image"), info);
    paragraph.SetActive(true);
}

void ImageWordPanel::AddPicture(SceneObject& original, const ImageInfo& info) {
    SceneObject& picture = UIUtil::CreateButton(original);
    picture.SetActive(true);
    Image& image = *picture.Get<Image>();
    // The native size depends on the sprite, so it is set once that has arrived.
    LoadThumbnail(image, info.Thumb, {&image, &Image::SetNativeSize});
    // The handler keeps its own copy of info, since a click comes after the reference has gone out
    // of use.
    picture.Get<Button>()->OnClick.Add([info] { ShowWindow("ImagePreviewPage", info); });
    Log::Info("异步加载图片：{}", ToJson(info));
}

void ImageWordPanel::ClearUp() {
    UIUtil::DestroyAll(mParagraphs);
    Util::ClearMemory();
}

} // namespace soma
