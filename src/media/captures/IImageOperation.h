#pragma once

#include <memory>
#include <string>

#include "engine/canvas/graphics/Sprite.h"
#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture.h"

namespace soma {

/// Loads a picture from a path or an address; the caller runs the routine. `done` always gets a picture: a failure is
/// logged and gives a placeholder.
class IImageOperation {
public:
    virtual ~IImageOperation() = default;

    virtual Routine LoadAsynSprite(std::string path, Action<float> progress, Action<std::shared_ptr<Sprite>> done) = 0;
    virtual Routine LoadAsynTexture(std::string path, Action<float> progress,
                                    Action<std::shared_ptr<Texture>> done) = 0;
};

} // namespace soma
