#include "media/captures/ImageOperation.h"

#include <limits>

#include "engine/app/Screen.h"
#include "engine/core/Threads.h"
#include "engine/io/WebLoader.h"
#include "media/captures/ImageUtil.h"

namespace soma {

Routine ImageOperation::LoadAsynSprite(std::string path, Action<float> progress, Action<std::shared_ptr<Sprite>> done) {
    return LoadAsynTexture(std::move(path), std::move(progress),
                           [done](std::shared_ptr<Texture> texture) { done(ImageUtil::Texture2Sprite(texture)); });
}

Size ImageOperation::MostShown() {
    // The longest side both ways, so that turning the screen asks for no other picture.
    const int side = std::max(Screen::Width(), Screen::Height());
    return Size(side > 0 ? side : std::numeric_limits<int>::max());
}

Routine ImageOperation::LoadAsynTexture(std::string path, Action<float> progress,
                                        Action<std::shared_ptr<Texture>> done) {
    Result<Bytes> file = co_await WebLoader::Fetch(path, progress);
    if (!file) {
        done(ImageUtil::File2Texture(file));
        co_return;
    }
    auto picture =
        co_await OnWorker([bytes = std::move(*file), most = MostShown()] { return Picture::Decode(bytes, most); });
    done(ImageUtil::Picture2Texture(std::move(picture)));
}

} // namespace soma
