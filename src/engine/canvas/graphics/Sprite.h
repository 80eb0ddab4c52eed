#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace soma {

class Texture;

/// What an `Image` shows: a texture, or else a glyph of the icon font.
class Sprite : public Asset {
public:
    static constexpr float IconSize = 40;

    std::shared_ptr<Texture> texture;
    /// A Material Icons name, such as "open_with".
    std::string icon;

    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

    /// The texture's pixels as canvas units, or the usual size of an icon.
    Vec2 NativeSize() const;

    void Describe(Fields& fields) override;
};

} // namespace soma
