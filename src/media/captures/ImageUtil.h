#pragma once

#include <memory>
#include <span>

#include "engine/canvas/graphics/Sprite.h"
#include "engine/render/Texture.h"

namespace soma {

class Camera;

/// Captures and picture work. Rectangles and offsets are pixels from the bottom left.
class ImageUtil {
public:
    static constexpr int JpegQuality = 75;

    /// With the windows. Only at the end of a frame is the screen complete: see `ImageManager`.
    static std::shared_ptr<Texture> CaptureScreen(bool alpha);
    static std::shared_ptr<Texture> CaptureScreen(const Rect& rect, bool alpha);
    /// Without the windows: the camera's whole view, at the size of the screen or of `rect`.
    static std::shared_ptr<Texture> CaptureScreen(const Camera& camera, bool alpha);
    static std::shared_ptr<Texture> CaptureScreen(const Camera& camera, const Rect& rect, bool alpha);

    /// One bilinear sample for each pixel of the result.
    static std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight);
    static std::shared_ptr<Texture> ScaleTexture(const Texture& source, float scale);

    static Result<Bytes> TextureToPNG(const Texture& texture);
    static Result<Bytes> TextureToJPG(const Texture& texture);
    static std::shared_ptr<Sprite> Texture2Sprite(std::shared_ptr<Texture> texture);
    /// Never null: bytes that are neither PNG nor JPEG are logged and give `Placeholder`.
    static std::shared_ptr<Texture> Byte2Texture(ByteView bytes);
    static std::shared_ptr<Sprite> Byte2Sprite(ByteView bytes);
    /// The same for a read that may have failed, which is logged too.
    static std::shared_ptr<Texture> File2Texture(const Result<Bytes>& file);
    /// The same for a decoding that may have failed.
    static std::shared_ptr<Texture> Picture2Texture(Result<Picture> picture);
    /// A crossed-out square that stands for a picture which could not be had.
    static std::shared_ptr<Texture> Placeholder();

    /// Side by side, standing on the bottom row. Null for none.
    static std::shared_ptr<Texture> MergeTextures(std::span<const std::shared_ptr<Texture>> textures);
    /// Changes `background`, and gives it back.
    static Texture& AddWatermark(Texture& background, const Texture& watermark, int offsetX, int offsetY);
};

} // namespace soma
