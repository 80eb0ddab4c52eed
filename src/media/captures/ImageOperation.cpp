/*
 * Fetches a picture file, decodes it on a worker into a mipmapped texture and hands that to a
 * callback. The sprite variant only wraps the texture one, so both take the same path. When the
 * fetch or the decoding fails, `done` still runs, with the placeholder that `ImageUtil` gives
 * after logging the error.
 */
#include "media/captures/ImageOperation.h"

#include <limits>

#include "engine/app/Screen.h"
#include "engine/core/Threads.h"
#include "engine/io/WebLoader.h"
#include "media/captures/ImageUtil.h"

namespace soma {
namespace {

/// On a worker.
Result<std::shared_ptr<Texture>> Decode(const Bytes& file, Size most) {
    auto picture = Picture::Decode(file, most);
    if (!picture)
        return Fail(picture);
    auto texture = std::make_shared<Texture>(std::move(*picture));
    // Pictures are zoomed, and mostly shown smaller than they are.
    texture->MakeMipmaps();
    return texture;
}

} // namespace

Routine ImageOperation::LoadAsynSprite(std::string path, Action<float> progress, Action<std::shared_ptr<Sprite>> done) {
    return LoadAsynTexture(std::move(path), std::move(progress),
                           [done](std::shared_ptr<Texture> texture) { done(ImageUtil::Texture2Sprite(texture)); });
}

Size ImageOperation::MostShown() {
    const Size screen = Screen::Extent();
    // A screen without an extent, such as 0 by 1080, sets no limit, since nothing could be shrunk
    // to fit in it.
    return screen.x > 0 && screen.y > 0 ? screen : Size(std::numeric_limits<int>::max());
}

Routine ImageOperation::LoadAsynTexture(std::string path, Action<float> progress,
                                        Action<std::shared_ptr<Texture>> done) {
    Result<Bytes> file =
        co_await WebLoader::Fetch(path, progress, WebLoader::DefaultTimeout(), WebLoader::Most::Picture);
    if (!file) {
        done(ImageUtil::File2Texture(file));
        co_return;
    }
    // The screen is measured as the lambda is made, before the work is handed over, so the worker
    // itself never asks for it.
    auto texture = co_await OnWorker([bytes = std::move(*file), most = MostShown()] { return Decode(bytes, most); });
    done(texture ? *texture : ImageUtil::Picture2Texture(Fail(texture)));
}

} // namespace soma
