/*
 * Draws shapes straight into the pixels of one texture through a short-lived Brush, which does the
 * clipping and blending. The public methods turn drawing units into pixels by multiplying with the
 * scale before they call it. Undo and redo move a counter over a list of whole pictures, so a
 * snapshot has to be taken after a stroke is drawn, not before it.
 */
#include "media/notes/TextureDrawingAux.h"

#include <numbers>

#include "engine/io/Files.h"

namespace soma {
namespace {

/// One colour on one picture, in pixels.
struct Brush {
    Picture& picture;
    Color32 color;
    bool replaces;

    void Set(int x, int y) const {
        if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height())
            return;
        // Four bytes per pixel, row after row. The cast comes first so that the product is
        // computed in the wider type.
        const auto pixel = picture.Pixels().subspan((static_cast<std::size_t>(y) * picture.Width() + x) * 4, 4);
        const int weight = replaces ? 255 : color.a;
        for (int i = 0; const int channel : {color.r, color.g, color.b}) {
            // Blends in whole numbers: 100 under a channel of 200 at alpha 128 becomes (100 * 127
            // + 200 * 128) / 255 = 150.
            pixel[i] = (pixel[i] * (255 - weight) + channel * weight) / 255;
            ++i;
        }
        // Blending never lowers the alpha of a pixel, so a faint colour on an opaque one leaves it
        // opaque. Replacing writes the alpha as given, which is what lets an eraser make pixels
        // transparent.
        pixel[3] = replaces ? color.a : std::max(pixel[3], color.a);
    }

    /// `end` is one past the upper right pixel.
    void FillBox(Size begin, Size end) const {
        // The ranges are cut to the picture before the loops, so a box that lies far outside costs
        // no steps.
        for (int y = std::max(begin.y, 0); y < std::min(end.y, picture.Height()); ++y)
            for (int x = std::max(begin.x, 0); x < std::min(end.x, picture.Width()); ++x)
                Set(x, y);
    }

    // Stacks one-pixel-high boxes, so no pixel is blended twice. With radius 2 the rows from -2 to
    // 2 reach 0, 2, 2, 2 and 0 pixels to either side; radius 0 gives a single pixel.
    void FillDisc(Size center, int radius) const {
        for (int row = -radius; row <= radius; ++row) {
            const int half = static_cast<int>(std::ceil(std::sqrt(1.0 * radius * radius - 1.0 * row * row)));
            FillBox(center + Size(-half, row), center + Size(half + 1, row + 1));
        }
    }

    void FillPolygon(std::span<const Vec2> corners) const {
        // Starts with the bounds inside out, so that the first corner sets both. Without corners
        // they stay that way and nothing is filled.
        Vec2 least(picture.GetSize()), most(0);
        for (const Vec2& corner : corners) {
            least = glm::min(least, corner);
            most = glm::max(most, corner);
        }
        // Limits the search to the picture. The last row and column may lie one past its edge,
        // which Set rejects.
        const Size first(glm::max(least, 0.f)), last(glm::min(most, Vec2(picture.GetSize())));
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x)
                if (Encloses(corners, Vec2(x, y)))
                    Set(x, y);
    }

    // Counts the edges to the right of the point; an odd number means inside. For the square from
    // (0, 0) to (4, 4), the point (2, 2) passes one edge, at x = 4. Points with x or y equal to 4
    // count as outside and those at 0 as inside, so the square fills 4 by 4 pixels.
    static bool Encloses(std::span<const Vec2> corners, Vec2 point) {
        bool inside = false;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec2& a = corners[i];
            const Vec2& b = corners[(i + 1) % corners.size()];
            // The first test skips level edges, so the division never has a zero divisor.
            if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
                inside = !inside;
        }
        return inside;
    }
};

} // namespace

Color32 Color32::From(Color color) {
    // Rounds rather than truncates: 0.5 gives 127.5 and so 128. Values beyond 0 to 1 are clamped
    // first.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

TextureDrawingAux::TextureDrawingAux(int width, int height, int scale)
    : mScale(scale),
      mTexture(std::make_shared<Texture>(Picture(glm::max(Size(width, height) * scale, 0), PixelFormat::RGBA32))) {}

void TextureDrawingAux::Clear(Color clearColor) {
    mClearColor = clearColor;
    mSnapshots.clear();
    // With no snapshot in effect, ShowSnapshot fills the texture with the clear colour.
    mCount = 0;
    ShowSnapshot();
}

void TextureDrawingAux::AddPencilDrawTexture() {
    // Drops the undone snapshots, then counts the new one. With three stored and two undone, the
    // count goes from 1 to 2 and the list is cut to one before the push makes it two.
    mSnapshots.resize(mCount++);
    mSnapshots.push_back(mTexture->Pixels());
}

// Going back from the first snapshot leaves the blank picture. Whatever was drawn since the last
// snapshot is lost as well.
void TextureDrawingAux::Undo() {
    if (mCount == 0)
        return;
    --mCount;
    ShowSnapshot();
}

void TextureDrawingAux::ReDo() {
    if (mCount == mSnapshots.size())
        return;
    ++mCount;
    ShowSnapshot();
}

void TextureDrawingAux::ShowSnapshot() {
    if (mCount > 0)
        mTexture->SetPixels(mSnapshots[mCount - 1]);
    else
        mTexture->SetPixels(Picture(mTexture->GetSize(), PixelFormat::RGBA32, mClearColor));
}

void TextureDrawingAux::DrawCircleFill(int x, int y, int radius, Color32 color, bool eraserMode) {
    Brush{mTexture->EditPixels(), color, eraserMode}.FillDisc(Size(x, y) * mScale, radius * mScale);
}

void TextureDrawingAux::DrawCircle(int x, int y, int radius, Color32 color, bool eraserMode) {
    const Brush brush{mTexture->EditPixels(), color, eraserMode};
    const int reach = radius * mScale;
    // The outline is about 6.3 times the radius long, so 8 steps per pixel of radius leave no
    // gaps.
    const int steps = 8 * reach;
    for (int i = 0; i <= steps; ++i) {
        // Radius 0 has zero steps but still runs once, hence the divisor of at least 1.
        const double angle = 2 * std::numbers::pi * i / std::max(steps, 1);
        const Size offset(std::lrint(std::cos(angle) * reach), std::lrint(std::sin(angle) * reach));
        brush.Set(x * mScale + offset.x, y * mScale + offset.y);
    }
}

void TextureDrawingAux::DrawRectangle(int x, int y, int width, int height, Color32 color, bool eraserMode) {
    // The end is exclusive: x 1 and width 2 at scale 4 fill the columns 4 to 11.
    Brush{mTexture->EditPixels(), color, eraserMode}.FillBox(Size(x, y) * mScale, Size(x + width, y + height) * mScale);
}

void TextureDrawingAux::DrawRectangle(int x, int y, int width, int height, float angle, Color32 color,
                                      bool eraserMode) {
    const Brush brush{mTexture->EditPixels(), color, eraserMode};
    const Size half = Size(width, height) * mScale / 2;
    // Unit vectors along the turned sides. Here x and y give the centre, not the lower left corner
    // as in the overload without an angle.
    const Vec2 along(std::cos(angle), std::sin(angle)), across(-along.y, along.x);
    for (int i = -half.x; i < half.x; ++i)
        for (int j = -half.y; j < half.y; ++j) {
            // Rounds down, since a plain cast would pull places just left of or below the picture
            // onto its first column or row.
            const Size at(glm::floor(along * Vec2(i) + across * Vec2(j) + Vec2(Size(x, y) * mScale)));
            // Two neighbours close the holes that turning leaves.
            brush.Set(at.x, at.y);
            brush.Set(at.x + 1, at.y);
            brush.Set(at.x, at.y + 1);
        }
}

void TextureDrawingAux::DrawPencil(Vec2 from, Vec2 to, int radius, Color32 color, bool eraserMode) {
    if (radius < 0)
        return;
    // The discs round off the ends, and the polygon below fills the band between them.
    for (const Size& end : {Size(from), Size(to)})
        DrawCircleFill(end.x, end.y, radius, color, eraserMode);
    const Vec2 along = Normalized(to - from);
    const Vec2 side = Vec2(-along.y, along.x) * static_cast<float>(radius);
    DrawPolygon(std::array{from + side, from - side, to - side, to + side}, color, eraserMode);
}

void TextureDrawingAux::DrawPolygon(std::span<const Vec2> points, Color32 color, bool eraserMode) {
    std::vector<Vec2> corners;
    for (const Vec2& point : points)
        corners.push_back(point * static_cast<float>(mScale));
    Brush{mTexture->EditPixels(), color, eraserMode}.FillPolygon(corners);
}

void TextureDrawingAux::DrawTexture(int x, int y, const Texture& drawTexture) {
    const Picture sticker = drawTexture.Read();
    Picture& picture = mTexture->EditPixels();
    const auto blendBlock = [&](Size corner, Color over) {
        for (int row = corner.y; row < corner.y + mScale; ++row)
            for (int column = corner.x; column < corner.x + mScale; ++column)
                picture.SetPixel(column, row, Lerp(picture.GetPixel(column, row), over, over.a));
    };
    for (int j = 0; j < sticker.Height(); ++j)
        for (int i = 0; i < sticker.Width(); ++i)
            blendBlock(Size(x, y) * mScale + Size(i, j), sticker.GetPixel(i, j));
}

Result<> TextureDrawingAux::SaveToFile(const std::string& filePath) const {
    const auto file = mTexture->Pixels().EncodePng();
    // If the encoding fails, nothing is written and its error is passed on.
    return file ? Files::Write(filePath, *file) : Fail(file);
}

} // namespace soma
