#pragma once

#include <memory>

#include "engine/canvas/graphics/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "framework/singletons/MonoSingleton.h"

namespace soma {

/// Takes a picture at the end of this frame and hands it over at the end of the next. A null camera means the screen
/// itself, windows and all.
class ImageManager : public MonoSingleton<ImageManager> {
public:
    using SpriteAction = Action<std::shared_ptr<Sprite>>;
    using TextureAction = Action<std::shared_ptr<Texture>>;

    /// The last capture.
    std::shared_ptr<Texture> captrueTexture;
    std::shared_ptr<Sprite> captrueSprite;

    void Capture(bool alpha, SpriteAction done = {});
    void Capture(Camera* camera, bool alpha, SpriteAction done);
    void Capture(Camera* camera, const Rect& rect, bool alpha, SpriteAction done);

    Routine IECapture(Handle<Camera> camera, Rect rect, bool alpha, SpriteAction done);
    /// Forgets the capture once `done` has run.
    Routine IECapture(Handle<Camera> camera, Rect rect, bool alpha, TextureAction done);

    void ClearCapture();
};

class ScreeShotUtil : public Component {};

} // namespace soma
