#include "anatomy/panels/ViewerControls.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/core/Threads.h"
#include "engine/io/WebLoader.h"
#include "media/captures/ImageOperation.h"
#include "media/captures/ImageUtil.h"

namespace soma::anatomy {
namespace {

constexpr Color Grey{120 / 255.f, 120 / 255.f, 120 / 255.f, 1};

/// In pixels, as laid out now; the screen before the first layout.
Size ShownSize(const Image& image) {
    const Canvas* canvas = Canvas::RootOf(image.Owner());
    const Vec2 pixels = RectTransform::Of(image.Owner()).Extent() * (canvas ? canvas->ScaleFactor() : 1.f);
    if (pixels.x < 1 || pixels.y < 1)
        return ImageOperation::MostShown();
    return Size(std::ceil(pixels.x), std::ceil(pixels.y));
}

void ShowPicture(Image* image, Result<Picture> picture) {
    if (!image || !picture)
        return;
    image->sprite = ImageUtil::Texture2Sprite(ImageUtil::Picture2Texture(std::move(picture)));
    image->color = colors::White;
}

} // namespace

void SetUnfolded(SceneObject& object, bool unfolded) {
    object.SetLocalScale(unfolded ? 1.f : 0.f);
}

void SetAvailable(Button& button, bool available) {
    button.SetInteractable(available);
    for (Graphic* graphic : button.Owner().GetAllInChildren<Graphic>(Search::InactiveToo))
        graphic->color = available ? colors::White : Grey;
}

Routine LoadThumbnail(Handle<Image> image, std::string path) {
    if (!image)
        co_return;
    // A preview may be far larger than its icon, and only the icon's size is kept.
    const Size most = ShownSize(*image);
    Result<Bytes> file =
        co_await WebLoader::Fetch(std::move(path), {}, WebLoader::DefaultTimeout(), WebLoader::Most::Picture);
    if (!file)
        co_return;
    ShowPicture(image.Get(),
                co_await OnWorker([bytes = std::move(*file), most] { return Picture::Decode(bytes, most); }));
}

} // namespace soma::anatomy
