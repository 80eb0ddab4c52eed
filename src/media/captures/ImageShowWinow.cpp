#include "media/captures/ImageShowWinow.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Builtin.h"
#include "engine/core/Log.h"
#include "media/captures/Gallery.h"
#include "media/captures/ImageManager.h"
#include "media/captures/ImageUtil.h"
#include "ui/UIEventCode.h"
#include "ui/managers/UIManager.h"

namespace soma {
namespace {

constexpr float FlashSeconds = 0.35f;
constexpr float ShrinkSeconds = 0.2f;
constexpr float ShrunkScale = 0.8f;
constexpr int HalfLogoWidth = 300;

/// At most `ShrunkScale`, and on a low screen so small that the buttons are whole on it. They hang from the picture's
/// bottom, `ButtonDrop` below it in the middle and `ButtonHalfHeight` high each way, and shrink twice: with the window
/// and by their own scale.
float ShrunkScaleFor(float height) {
    constexpr float ButtonDrop = 74, ButtonHalfHeight = 50, Clearance = 12;
    // The buttons' lower edge, height / 2 - s (height / 2 + drop) - s² half height, is at the clearance.
    const float b = height / 2 + ButtonDrop;
    const float c = Clearance - height / 2;
    const float fits = (std::sqrt(b * b - 4 * ButtonHalfHeight * c) - b) / (2 * ButtonHalfHeight);
    return std::clamp(fits, 0.5f, ShrunkScale);
}

} // namespace

ImageShowWinow::ImageShowWinow() {
    UIDisType = {UIViewType::Normal, UIViewMode::Normal, UIPierceType::WithBg};
}

void ImageShowWinow::ShowScreenShot(Action<> shown) {
    ImageManager::Instance().Capture(false, [shown](std::shared_ptr<Sprite> capture) {
        UIManager::Instance().ShowUIView<ImageShowWinow>(capture);
        shown();
    });
}

void ImageShowWinow::InitView() {
    CommonUIBase::InitView();
    mFlash = Child<Image>("ImagePanel");
    mPicture = UIObject->Get<Image>();
    mClose = OnClick("Button_关闭", &ImageShowWinow::Close).Owner();
    mSave = OnClick("Button_另存为", &ImageShowWinow::SaveToGallery).Owner();
    ResetEffect();
}

void ImageShowWinow::UpdateView(const Any& uiData) {
    if (const auto* sprite = uiData.As<std::shared_ptr<Sprite>>()) {
        mPicture->sprite = *sprite;
        Flash();
    }
}

void ImageShowWinow::HideView(const Action<>& action) {
    Action<> hidden(this, &ImageShowWinow::Release);
    hidden.Add(action);
    CommonUIBase::HideView(hidden);
}

void ImageShowWinow::Release() {
    if (ImageManager* manager = ImageManager::Existing())
        manager->ClearCapture();
    mPicture->sprite = nullptr;
    ResetEffect();
}

void ImageShowWinow::Update() {
    // Once shrunk, it follows a change of the screen's size.
    if (!mEffect.IsPlaying() && UIObject->LocalScale().x < 1)
        UIObject->SetLocalScale(ShrunkScaleFor(RectTransform::Of(*UIObject).Height()));
    mClose->SetLocalScale(UIObject->LocalScale());
    mSave->SetLocalScale(UIObject->LocalScale());
}

void ImageShowWinow::Flash() {
    ResetEffect();
    mEffect = Tween::Value(*mFlash, 1.f, 0.f, FlashSeconds, [flash = mFlash](float alpha) { flash->color.a = alpha; });
    mEffect.OnComplete({this, [this] {
                            const float shrunk = ShrunkScaleFor(RectTransform::Of(*UIObject).Height());
                            mEffect = Tween::Scale(*UIObject, Vec3(shrunk), ShrinkSeconds).SetEase(Ease::InSine);
                        }});
}

void ImageShowWinow::ResetEffect() {
    mEffect.Kill();
    mFlash->color = colors::White;
    UIObject->SetLocalScale(1);
}

void ImageShowWinow::Close() {
    HideWindow("ImageShowWinow");
    CallBackImageSaveAction(false);
}

void ImageShowWinow::SaveToGallery() {
    const auto logo = Builtin::Load<Texture>("logo");
    const auto capture = mPicture->sprite ? mPicture->sprite->texture : nullptr;
    CallBackImageSaveAction(logo && capture);
    if (!logo || !capture)
        return;
    // The picture's middle and not the screen's: one from the gallery may have been taken at another size.
    ImageUtil::AddWatermark(*capture, *logo, capture->Width() / 2 - HalfLogoWidth, capture->Height() / 2);
    const auto file = ImageUtil::TextureToJPG(*capture);
    const auto saved = file ? Gallery::Save(*file, "image", "SOMA_img_{0}.jpg") : Fail(file);
    if (!saved)
        Log::Error("cannot save the picture: {}", saved.error());
    ShowWindow("TipWindow", saved ? "保存成功" : "保存失败");
    HideWindow("ImageShowWinow");
}

} // namespace soma
