/*
 * Holds a texture or an icon name and derives a size from them; the texture wins when both are
 * set, and with neither the size is zero.
 */
#include "engine/canvas/graphics/Sprite.h"

#include "engine/core/Fields.h"
#include "engine/render/Texture.h"

namespace soma {

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::move(texture);
    return sprite;
}

Vec2 Sprite::NativeSize() const {
    return texture ? Vec2(texture->GetSize()) : Vec2(icon.empty() ? 0 : IconSize);
}

void Sprite::Describe(Fields& fields) {
    fields.Add("texture", texture);
    fields.Add("icon", icon);
}

} // namespace soma
