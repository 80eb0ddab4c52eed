#pragma once

#include "media/captures/IImageOperation.h"

namespace soma {

class ImageOperation : public IImageOperation {
public:
    Routine LoadAsynSprite(std::string path, Action<float> progress, Action<std::shared_ptr<Sprite>> done) override;
    Routine LoadAsynTexture(std::string path, Action<float> progress, Action<std::shared_ptr<Texture>> done) override;
};

} // namespace soma
