#include "tools/editor/windows/ModelToolEditorCapture.h"

#include "anatomy/operations/PartViews.h"
#include "camera/ICameraController.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/io/FileSet.h"
#include "engine/io/Files.h"
#include "engine/io/Picture.h"
#include "engine/render/Highlighter.h"
#include "engine/render/Texture.h"
#include "media/captures/ImageUtil.h"
#include "tools/DialogUtil.h"
#include "ui/UIEventCode.h"
#include "ui/managers/UIManager.h"

namespace soma {

namespace {

const Rect PreviewRect{{0, 0}, {800, 522}};
constexpr float SmallScale = 0.35f;

Result<> AddPng(FileSet& pictures, std::string name, const Texture& texture) {
    Result<Bytes> png = ImageUtil::TextureToPNG(texture);
    if (!png)
        return Fail(png);
    pictures.Add(std::move(name), *std::move(png));
    return {};
}

/// While it lives, the model looks as it does in a player: the selection's tint, the outlines and the markers, which
/// only the editor draws, are gone.
class WithoutEditorMarks {
public:
    WithoutEditorMarks(const anatomy::AnatomyViewModel& anatomy, const ModelToolViewModel& tool) {
        for (anatomy::IAnatomyModelView* part : anatomy.CurrentAnatomyModelViews)
            if (auto* view = dynamic_cast<anatomy::AnatomyModelView*>(part); view && view->HightlightState()) {
                view->SetNoHighlight();
                mTinted.emplace_back(view);
            }
        for (Highlighter* outline : Highlighter::All())
            mOutlines.emplace_back(outline);
        for (const Handle<Highlighter>& outline : mOutlines)
            outline->SetEnabled(false);
        for (anatomy::IModelView* marker : tool.HotpointModelViews)
            if (marker && marker->Trans() && marker->Trans()->LocalScale() != Vec3(0)) {
                marker->Hide();
                mMarkers.emplace_back(marker);
            }
    }
    WithoutEditorMarks(const WithoutEditorMarks&) = delete;
    ~WithoutEditorMarks() {
        for (const auto& view : mTinted)
            if (view)
                view->SetHighlight();
        for (const Handle<Highlighter>& outline : mOutlines)
            if (outline)
                outline->SetEnabled(true);
        for (const auto& marker : mMarkers)
            if (marker)
                marker->Show();
    }

private:
    std::vector<Handle<anatomy::AnatomyModelView>> mTinted;
    std::vector<Handle<Highlighter>> mOutlines;
    std::vector<Handle<anatomy::IModelView>> mMarkers;
};

} // namespace

void ModelToolEditorCapture::InitView() {
    AnatomyModelToolUIBase::InitView();
    OnClick("Button_截图", &ModelToolEditorCapture::Capture);
    OnClick("Button_保存", &ModelToolEditorCapture::Save);
    OnClick("Button_关闭", [this] { HideSelf([] { UIManager::Instance().ReShowFreezeUIViews(); }); });
}

void ModelToolEditorCapture::ShowView(const Action<>& action) {
    AnatomyModelToolUIBase::ShowView(action);
    ShowPicture(nullptr);
    if (mEditor->ModelFolder().empty())
        return;
    Log::Info("{}", PreviewFolder());
    // A file that is no picture must not become the placeholder, which a save would write in its place.
    const Result<Bytes> file = Files::Read(PreviewFolder() + PREVIEW_FILE);
    if (file && Picture::Decode(*file))
        ShowPicture(ImageUtil::Byte2Sprite(*file));
}

void ModelToolEditorCapture::HideView(const Action<>& action) {
    AnatomyModelToolUIBase::HideView(action);
    ShowPicture(nullptr);
}

void ModelToolEditorCapture::Capture() {
    Start(TakePicture(SimpleContext::Get<ICameraController>()->CurrentCamera()));
}

Routine ModelToolEditorCapture::TakePicture(Handle<Camera> camera) {
    co_await EndOfFrame{};
    if (!camera)
        co_return;
    std::shared_ptr<Texture> picture;
    {
        const WithoutEditorMarks unmarked(*mAnatomy, *mTool);
        picture = ImageUtil::CaptureScreen(*camera, PreviewRect, true);
    }
    ShowPicture(ImageUtil::Texture2Sprite(picture));
}

void ModelToolEditorCapture::Save() {
    if (!mPicture)
        return;
    if (const Result<> written = WritePictures(); !written)
        ReportFailure("保存缩略图失败\n" + written.error());
    else
        ShowWindow("MessageBoxWinow", "保存缩略图成功\n" + PreviewFolder() + PREVIEW_FILE);
}

void ModelToolEditorCapture::ShowPicture(std::shared_ptr<Sprite> picture) {
    mPicture = std::move(picture);
    Image& image = Child<Image>("PreviewImage");
    image.sprite = mPicture;
    image.Owner().SetActive(mPicture != nullptr);
    Child("Empty").SetActive(!mPicture);
}

std::string ModelToolEditorCapture::PreviewFolder() const {
    return paths::AsFolder(paths::Join(mEditor->ModelFolder(), PREVIEW_FOLDER));
}

/// The pair is replaced as one, into the model's folder as it is: one that has gone is not made anew.
Result<> ModelToolEditorCapture::WritePictures() const {
    if (mEditor->ModelFolder().empty())
        return Fail("尚未载入模型");
    const Texture& large = *mPicture->texture;
    const std::string folder = paths::AsFolder(PREVIEW_FOLDER);
    FileSet pictures(mEditor->ModelFolder());
    Result<> written = AddPng(pictures, folder + PREVIEW_FILE, large);
    if (written)
        written = AddPng(pictures, folder + SMALL_PREVIEW_FILE, *ImageUtil::ScaleTexture(large, SmallScale));
    return written ? pictures.Commit() : written;
}

} // namespace soma
