#include "media/captures/ImageOperation.h"

#include "engine/io/WebLoader.h"
#include "media/captures/ImageUtil.h"

namespace soma {

Routine ImageOperation::LoadAsynSprite(std::string path, Action<float> progress, Action<std::shared_ptr<Sprite>> done) {
    return LoadAsynTexture(std::move(path), std::move(progress),
                           [done](std::shared_ptr<Texture> texture) { done(ImageUtil::Texture2Sprite(texture)); });
}

Routine ImageOperation::LoadAsynTexture(std::string path, Action<float> progress,
                                        Action<std::shared_ptr<Texture>> done) {
    const Result<Bytes> file = co_await WebLoader::Fetch(path, progress);
    done(ImageUtil::File2Texture(file));
}

} // namespace soma
