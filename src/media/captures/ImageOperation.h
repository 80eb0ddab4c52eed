#pragma once

#include "media/captures/IImageOperation.h"

namespace soma {

/// Decodes on a worker, and no larger than the screen can show.
class ImageOperation : public IImageOperation {
public:
    Routine LoadAsynSprite(std::string path, Action<float> progress, Action<std::shared_ptr<Sprite>> done) override;
    Routine LoadAsynTexture(std::string path, Action<float> progress, Action<std::shared_ptr<Texture>> done) override;

    /// The size that a picture is shrunk to fit in.
    static Size MostShown();
};

} // namespace soma
