/*
 * Loads one picture as a sprite, fits it into the parent, and lets the wheel resize it and the
 * pointer move it. `mDefaultSize` ties these together: `Show` derives it from the picture,
 * `OnReset` returns to it, `SetSize` takes its limits from it, and `Clear` zeroes it, which also
 * switches zooming off.
 */
#include "media/captures/ImagePreviewPanel.h"

#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "framework/services/SimpleContext.h"
#include "framework/util/Util.h"
#include "media/captures/IImageOperation.h"
#include "resources/files/PathUtil.h"

namespace soma {
namespace {

constexpr float FittedScale = 0.85f;
constexpr float LeastZoom = 0.5f, MostZoom = 2.5f;
constexpr float StepPerNotch = 0.1f, UnitsPerStep = 200;
constexpr float DragRangeInScreens = 1.5f;

} // namespace

void ImagePreviewPanel::Created() {
    const UIEventListener::Event zoom(
        this, [this](const EventData& event) { SetSize(event.Eventdata.scroll.y * StepPerNotch); });
    // The parent gets the same handler as the image, so the wheel also zooms while the pointer is
    // beside the picture.
    UIEventListener::AddListener(Owner().Parent(), EventTriggerType::OnScroll, zoom);
    UIEventListener& listener = UIEventListener::GetListener(Owner());
    listener.onScroll.Add(zoom);
    listener.onBeginDrag.Add(this, &ImagePreviewPanel::BeginDrag);
    listener.onDrag.Add(this, &ImagePreviewPanel::Drag);
}

void ImagePreviewPanel::LoadImage(const std::string& path) {
    StopRoutines();
    // The sprite is left alone here: the previous picture stays up, back in the middle, until
    // `Show` replaces it.
    OnReset();
    auto* loader = SimpleContext::Get<IImageOperation>();
    if (!loader)
        return Log::Error("cannot show {}: this build has no image loader", path);
    Start(loader->LoadAsynSprite(PathUtil::FromStreamingAssets(path), {}, {this, &ImagePreviewPanel::Show}));
}

void ImagePreviewPanel::Show(std::shared_ptr<Sprite> sprite) {
    sprite->texture->filter = gl::Filter::Mipmaps;
    mDefaultSize = sprite->NativeSize() * FittedScale;
    // One larger than the area is first seen whole: a photograph has more pixels than the screen.
    const Vec2 room = Area().Extent() * FittedScale;
    // In a 1920 by 1080 parent the room is 1632 by 918. A 4000 by 3000 picture starts at 3400 by
    // 2550, and the smaller ratio, 918 / 2550 = 0.36, makes it 1224 by 918. The 1 keeps small
    // pictures from growing, and a parent without an extent skips the fit.
    if (room.x > 0 && room.y > 0)
        mDefaultSize *= std::min({1.f, room.x / mDefaultSize.x, room.y / mDefaultSize.y});
    Owner().Get<Image>()->sprite = std::move(sprite);
    Transform().SetSizeDelta(mDefaultSize);
}

void ImagePreviewPanel::OnReset() {
    Transform().SetAnchoredPosition({});
    Transform().SetSizeDelta(mDefaultSize);
}

void ImagePreviewPanel::Clear() {
    StopRoutines();
    Owner().Get<Image>()->sprite = nullptr;
    // Without a picture the image would be a white box, so no reset or zoom may give it a size.
    mDefaultSize = {};
    Transform().SetSizeDelta({});
    Util::ClearMemory();
}

void ImagePreviewPanel::SetSize(float step) {
    // `BeginDrag` passes 0 to lower the flag. A wheel step raises it, and `Drag` then ignores
    // every move until the next `BeginDrag`.
    mHasZoomed = step != 0;
    if (mDefaultSize.x <= 0)
        return;
    const float wanted = Transform().SizeDelta().x + step * UnitsPerStep;
    // A scroll of 1 adds 0.1 * 200 = 20 units of width. With a default width of 1224 the result
    // stays between 612 and 3060, and the height follows from the default proportions, so rounding
    // does not build up over many steps.
    const float width = std::clamp(wanted, mDefaultSize.x * LeastZoom, mDefaultSize.x * MostZoom);
    Transform().SetSizeDelta(glm::trunc(Vec2(width, width * mDefaultSize.y / mDefaultSize.x)));
}

void ImagePreviewPanel::BeginDrag(const EventData& event) {
    SetSize(0);
    mDrag.Range = Vec2(Screen::Extent()) * DragRangeInScreens;
    mDrag.OnBeginDrag(Area(), Transform(), event);
}

void ImagePreviewPanel::Drag(const EventData& event) {
    if (!mHasZoomed)
        mDrag.OnDrag(Area(), Transform(), event);
}

} // namespace soma
