#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace soma {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Color32 From(Color color);
    bool operator==(const Color32&) const = default;
};

/// Paints into a texture, and keeps snapshots of it for undo and redo. Places and sizes are drawing units of `Scale`
/// pixels, from the bottom left; what falls outside is clipped. A colour is blended in by its alpha, and in eraser mode
/// replaces what is there.
class TextureDrawingAux {
public:
    TextureDrawingAux(int width, int height, int scale);

    int Width() const { return mTexture->Width(); }
    int Height() const { return mTexture->Height(); }
    int Scale() const { return mScale; }
    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }

    /// Forgets the snapshots too. Without a colour, the last one.
    void Clear() { Clear(mClearColor); }
    void Clear(Color clearColor);
    /// Takes a snapshot, in place of those that were undone.
    void AddPencilDrawTexture();
    void Undo();
    void ReDo();

    void DrawCircleFill(int x, int y, int radius, Color32 color, bool eraserMode);
    void DrawCircle(int x, int y, int radius, Color32 color, bool eraserMode);
    /// From its lower left corner.
    void DrawRectangle(int x, int y, int width, int height, Color32 color, bool eraserMode);
    /// Turned about its centre, by radians.
    void DrawRectangle(int x, int y, int width, int height, float angle, Color32 color, bool eraserMode);
    void DrawPencil(Vec2 from, Vec2 to, int radius, Color32 color, bool eraserMode);
    /// By the even-odd rule.
    void DrawPolygon(std::span<const Vec2> points, Color32 color, bool eraserMode);
    /// From its lower left corner.
    void DrawTexture(int x, int y, const Texture& drawTexture);

    /// As PNG.
    [[nodiscard]] Result<> SaveToFile(const std::string& filePath) const;

private:
    void ShowSnapshot();

    int mScale;
    std::shared_ptr<Texture> mTexture;
    Color mClearColor = colors::Clear;
    std::vector<Picture> mSnapshots;
    /// How many of them are in effect.
    std::size_t mCount = 0;
};

} // namespace soma
