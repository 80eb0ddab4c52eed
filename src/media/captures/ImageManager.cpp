/*
 * Takes pictures of the screen or of a camera in routines that wait for a frame's end, grab, wait
 * for the next end and call back. The `Capture` overloads fill in a missing camera or rectangle
 * and start the sprite routine. The newest picture also stays in shared fields, which the next
 * capture overwrites.
 */
#include "media/captures/ImageManager.h"

#include "engine/app/Screen.h"
#include "media/captures/ImageUtil.h"

namespace soma {
namespace {

std::shared_ptr<Texture> Grab(const Camera* camera, const Rect& rect, bool alpha) {
    return camera ? ImageUtil::CaptureScreen(*camera, rect, alpha) : ImageUtil::CaptureScreen(rect, alpha);
}

} // namespace

void ImageManager::Capture(bool alpha, SpriteAction done) {
    Capture(nullptr, alpha, std::move(done));
}

void ImageManager::Capture(Camera* camera, bool alpha, SpriteAction done) {
    // The size is read at the call, not at the grab, so a resize in between does not change the
    // rectangle.
    Capture(camera, {{0, 0}, Screen::Extent()}, alpha, std::move(done));
}

void ImageManager::Capture(Camera* camera, const Rect& rect, bool alpha, SpriteAction done) {
    Start(IECapture(camera, rect, alpha, std::move(done)));
}

// Each capture holds on to its own picture: during the second wait the fields may be overwritten or cleared.

Routine ImageManager::IECapture(Handle<Camera> camera, Rect rect, bool alpha, SpriteAction done) {
    co_await EndOfFrame{};
    captrueTexture = Grab(camera, rect, alpha);
    const auto sprite = captrueSprite = ImageUtil::Texture2Sprite(captrueTexture);
    co_await EndOfFrame{};
    done(sprite);
}

Routine ImageManager::IECapture(Handle<Camera> camera, Rect rect, bool alpha, TextureAction done) {
    co_await EndOfFrame{};
    const auto texture = captrueTexture = Grab(camera, rect, alpha);
    co_await EndOfFrame{};
    done(texture);
    // Only the fields let go here; the texture lives on for as long as the callback's receiver
    // keeps it.
    ClearCapture();
}

void ImageManager::ClearCapture() {
    captrueTexture = nullptr;
    captrueSprite = nullptr;
}

} // namespace soma
