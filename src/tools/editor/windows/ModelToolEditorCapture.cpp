#include "tools/editor/windows/ModelToolEditorCapture.h"

#include "camera/ICameraController.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/io/Files.h"
#include "engine/io/Picture.h"
#include "engine/render/Texture.h"
#include "media/captures/ImageManager.h"
#include "media/captures/ImageUtil.h"
#include "tools/DialogUtil.h"
#include "ui/UIEventCode.h"
#include "ui/managers/UIManager.h"

namespace soma {

namespace {

const Rect PreviewRect{{0, 0}, {800, 522}};
constexpr float SmallScale = 0.35f;

Result<> WritePng(const std::string& path, const Texture& texture) {
    const Result<Bytes> png = ImageUtil::TextureToPNG(texture);
    return png ? Files::Write(path, *png) : Fail(png);
}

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
    Camera* camera = SimpleContext::Get<ICameraController>()->CurrentCamera();
    ImageManager::Instance().Capture(camera, PreviewRect, true, {this, &ModelToolEditorCapture::ShowPicture});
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

Result<> ModelToolEditorCapture::WritePictures() const {
    if (mEditor->ModelFolder().empty())
        return Fail("尚未载入模型");
    const Texture& large = *mPicture->texture;
    Result<> written = Files::CreateFolder(PreviewFolder());
    if (written)
        written = WritePng(PreviewFolder() + PREVIEW_FILE, large);
    if (written)
        written = WritePng(PreviewFolder() + SMALL_PREVIEW_FILE, *ImageUtil::ScaleTexture(large, SmallScale));
    return written;
}

} // namespace soma
