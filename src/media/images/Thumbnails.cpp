/*
 * Shows a picture that arrives later: the image is blanked at once, and a routine tied to it sets
 * the sprite and then calls shown.
 */
#include "media/images/Thumbnails.h"

#include "framework/services/SimpleContext.h"
#include "media/captures/IImageOperation.h"
#include "resources/files/PathUtil.h"

namespace soma {

void LoadThumbnail(Image& image, const std::string& path, Action<> shown) {
    Routines::StopAllOf(image);
    image.sprite = nullptr;
    // The image stays transparent until the sprite arrives, and also when there is no image
    // service.
    image.color = colors::Clear;
    const auto show = [&image, shown](std::shared_ptr<Sprite> sprite) {
        image.sprite = std::move(sprite);
        image.color = colors::White;
        shown();
    };
    // Not through `Component::Start`: windows fill their cells before they are active.
    if (auto* loader = SimpleContext::Get<IImageOperation>())
        Routines::Start(image, loader->LoadAsynSprite(PathUtil::FromStreamingAssets(path), {}, {&image, show}));
}

} // namespace soma
