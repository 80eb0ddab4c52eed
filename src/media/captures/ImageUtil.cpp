/*
 * Makes textures from the screen, a camera, file bytes or other textures. Most of the work is done
 * on a `Picture`, which is then wrapped in a new `Texture`; `AddWatermark` instead edits the
 * texture it is given. Loading is a chain from `File2Texture` through `Byte2Texture` to
 * `Picture2Texture`, and a failure at the read or at the decoding is logged and ends in
 * `Placeholder`.
 */
#include "media/captures/ImageUtil.h"

#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"

namespace soma {
namespace {

Rect WholeScreen() {
    return {{0, 0}, Screen::Extent()};
}

PixelFormat FormatFor(bool alpha) {
    return alpha ? PixelFormat::RGBA32 : PixelFormat::RGB24;
}

Size WholePixels(Vec2 extent) {
    // Fractions are cut off and negative sides become 0, so (99.9, -4) gives (99, 0).
    return glm::max(Size(extent), 0);
}

void Paste(Picture& target, const Picture& part, Size corner) {
    for (int y = 0; y < part.Height(); ++y)
        for (int x = 0; x < part.Width(); ++x)
            target.SetPixel(corner.x + x, corner.y + y, part.GetPixel(x, y));
}

Color SampleBilinear(const Picture& picture, Vec2 position) {
    // `at` is the pixel to the lower left and `weight` the fraction beyond it. Position (2.25,
    // 3.5) mixes columns 2 and 3 with a quarter of the latter, then rows 3 and 4 half and half.
    const Size at(position);
    const Vec2 weight = position - Vec2(at);
    const auto along = [&](int y) { return Lerp(picture.GetPixel(at.x, y), picture.GetPixel(at.x + 1, y), weight.x); };
    return Lerp(along(at.y), along(at.y + 1), weight.y);
}

} // namespace

std::shared_ptr<Texture> ImageUtil::CaptureScreen(bool alpha) {
    return CaptureScreen(WholeScreen(), alpha);
}

std::shared_ptr<Texture> ImageUtil::CaptureScreen(const Rect& rect, bool alpha) {
    const Picture screen = FrameRenderer::Current().ReadScreen();
    // The comparison uses the size of the picture just read, not `Screen::Extent`. Only an exact
    // match skips the copy pixel by pixel.
    if (rect == Rect{{0, 0}, screen.GetSize()})
        return std::make_shared<Texture>(screen.Converted(FormatFor(alpha)));
    Picture part(WholePixels(rect.Extent()), FormatFor(alpha));
    // The whole screen is pasted with its origin shifted by the rectangle's corner. For one that
    // starts at (100, 50), screen pixel (100, 50) lands on (0, 0) of `part`, and pixels outside
    // the rectangle get coordinates outside `part`.
    Paste(part, screen, -Size(rect.min));
    return std::make_shared<Texture>(std::move(part));
}

std::shared_ptr<Texture> ImageUtil::CaptureScreen(const Camera& camera, bool alpha) {
    return CaptureScreen(camera, WholeScreen(), alpha);
}

std::shared_ptr<Texture> ImageUtil::CaptureScreen(const Camera& camera, const Rect& rect, bool alpha) {
    Log::Info("捕捉相机：{}", camera.Owner().Name());
    return std::make_shared<Texture>(camera.Capture(WholePixels(rect.Extent())).Converted(FormatFor(alpha)));
}

std::shared_ptr<Texture> ImageUtil::ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
    const Picture original = source.Read();
    Picture scaled(glm::max(Size(targetWidth, targetHeight), 0), original.Format());
    // Source pixels per target pixel: from 800 wide to 200 the step is 4, so target column 3
    // samples source column 12. The lower bound of 1 avoids a division by zero for an empty
    // target, whose loops then do nothing.
    const Vec2 step = Vec2(original.GetSize()) / Vec2(glm::max(scaled.GetSize(), 1));
    for (int y = 0; y < scaled.Height(); ++y)
        for (int x = 0; x < scaled.Width(); ++x)
            scaled.SetPixel(x, y, SampleBilinear(original, Vec2(x, y) * step));
    return std::make_shared<Texture>(std::move(scaled));
}

std::shared_ptr<Texture> ImageUtil::ScaleTexture(const Texture& source, float scale) {
    const Size size = WholePixels(Vec2(source.GetSize()) * scale);
    return ScaleTexture(source, size.x, size.y);
}

Result<Bytes> ImageUtil::TextureToPNG(const Texture& texture) {
    return texture.Read().EncodePng();
}

Result<Bytes> ImageUtil::TextureToJPG(const Texture& texture) {
    return texture.Read().EncodeJpeg(JpegQuality);
}

std::shared_ptr<Sprite> ImageUtil::Texture2Sprite(std::shared_ptr<Texture> texture) {
    return Sprite::FromTexture(std::move(texture));
}

std::shared_ptr<Texture> ImageUtil::Byte2Texture(ByteView bytes) {
    return Picture2Texture(Picture::Decode(bytes));
}

std::shared_ptr<Texture> ImageUtil::Picture2Texture(Result<Picture> picture) {
    if (picture)
        return std::make_shared<Texture>(*std::move(picture));
    Log::Error("cannot show a picture: {}", picture.error());
    return Placeholder();
}

std::shared_ptr<Sprite> ImageUtil::Byte2Sprite(ByteView bytes) {
    return Texture2Sprite(Byte2Texture(bytes));
}

std::shared_ptr<Texture> ImageUtil::File2Texture(const Result<Bytes>& file) {
    if (file)
        return Byte2Texture(*file);
    Log::Error("cannot load a picture: {}", file.error());
    return Placeholder();
}

std::shared_ptr<Texture> ImageUtil::Placeholder() {
    constexpr int Side = 256;
    constexpr float Reach = 36, HalfStroke = 7;
    constexpr Color Ground{0.16f, 0.2f, 0.25f}, Cross{0.42f, 0.5f, 0.56f};
    Picture picture({Side, Side}, PixelFormat::RGB24);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            // Taking the distance from the centre without its sign folds all four quarters into
            // one, where both strokes of the cross become the single line x = y.
            const Vec2 folded = glm::abs(Vec2(x, y) - (Side - 1) / 2.f);
            // The nearest point on that line has the mean of both coordinates. Capping it at
            // `Reach` ends the stroke, with a round tip.
            const Vec2 onCross(std::min((folded.x + folded.y) / 2, Reach));
            // The weight falls from 1 to 0 between 6 and 7 pixels from the line, which softens the
            // edge. Pixel (140, 149) folds to (12.5, 21.5), its nearest point is (17, 17), the
            // distance is about 6.36 and the weight about 0.64.
            picture.SetPixel(x, y, Lerp(Ground, Cross, HalfStroke - glm::distance(folded, onCross)));
        }
    return std::make_shared<Texture>(std::move(picture));
}

std::shared_ptr<Texture> ImageUtil::MergeTextures(std::span<const std::shared_ptr<Texture>> textures) {
    if (textures.empty())
        return nullptr;
    // Widths add up and the greatest height counts: 100 by 50 beside 80 by 120 needs 180 by 120.
    // Each pointer is dereferenced, so none may be null.
    Size size{0};
    for (const auto& texture : textures)
        size = {size.x + texture->Width(), std::max(size.y, texture->Height())};
    Picture merged(size, PixelFormat::RGBA32);
    int left = 0;
    for (const auto& texture : textures) {
        Paste(merged, texture->Read(), {left, 0});
        left += texture->Width();
    }
    return std::make_shared<Texture>(std::move(merged));
}

Texture& ImageUtil::AddWatermark(Texture& background, const Texture& watermark, int offsetX, int offsetY) {
    const Picture mark = watermark.Read();
    Picture& picture = background.EditPixels();
    for (int y = 0; y < mark.Height(); ++y)
        for (int x = 0; x < mark.Width(); ++x) {
            const Color over = mark.GetPixel(x, y);
            const Color under = picture.GetPixel(offsetX + x, offsetY + y);
            // The mark's own alpha is the weight: 0 leaves the background as it was, 0.25 takes a
            // quarter of the mark, and 1 replaces the pixel.
            picture.SetPixel(offsetX + x, offsetY + y, Lerp(under, over, over.a));
        }
    return background;
}

} // namespace soma
