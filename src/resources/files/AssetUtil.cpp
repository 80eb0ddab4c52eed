#include "resources/files/AssetUtil.h"

#include "engine/canvas/graphics/Sprite.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "resources/files/FileUtil.h"

namespace soma {

std::shared_ptr<Sprite> AssetUtil::ReadSprite(const std::string& path) {
    const auto texture = ReadTexture(path);
    return texture ? Sprite::FromTexture(texture) : nullptr;
}

std::shared_ptr<Texture> AssetUtil::ReadTexture(const std::string& path) {
    const auto file = FileUtil::ReadFileWithByte(path);
    auto picture = file ? Picture::Decode(*file) : Fail("the file cannot be read");
    if (!picture) {
        Log::Warning("{}: {}", path, picture.error());
        return nullptr;
    }
    return std::make_shared<Texture>(*std::move(picture));
}

bool AssetUtil::SaveAssets(const std::string& path, ByteView bytes) {
    return FileUtil::WriteBytes(path, bytes);
}

} // namespace soma
