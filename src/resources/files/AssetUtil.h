#pragma once

#include <memory>
#include <string>

#include "engine/core/Result.h"

namespace soma {

class Sprite;
class Texture;

class AssetUtil {
public:
    /// From a PNG or JPEG file or archive entry. Both log a failure and give null.
    static std::shared_ptr<Sprite> ReadSprite(const std::string& path);
    static std::shared_ptr<Texture> ReadTexture(const std::string& path);
    /// A file that exists is left as it is, and that counts as success.
    [[nodiscard]] static bool SaveAssets(const std::string& path, ByteView bytes);
};

} // namespace soma
