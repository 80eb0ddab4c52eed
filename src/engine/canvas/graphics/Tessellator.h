#pragma once

#include "engine/canvas/graphics/Painter.h"
#include "engine/canvas/graphics/QuadList.h"
#include "engine/canvas/text/Font.h"

namespace soma {

/// The painter that fills a quad list.
class Tessellator final : public Painter {
public:
    /// For the screen: the canvas's space is pixels, and whatever is upright is snapped to them.
    explicit Tessellator(QuadList& list) : mList(list) {}
    /// For a canvas in the world, a unit of which covers about that many pixels.
    Tessellator(QuadList& list, float pixelsPerUnit) : mList(list), mWorldDensity(pixelsPerUnit) {}

    void Place(const Placement& placement) override;
    void DrawBox(const Box& box, const std::shared_ptr<Texture>& texture) override;
    void DrawIcon(const std::string& name, const Rect& square, Color color) override;
    void DrawText(const TextLayout& layout, const Writing& writing) override;

private:
    /// What the quads of one box or glyph share.
    struct Shape {
        QuadList::Brush brush;
        /// The rectangle that `uv` and the corners belong to.
        Rect rect;
        Rect uv;
        Rect clip;
        Color color;
        Color borderColor;
        /// In pixels.
        float radius = 0, edge = 0;
    };

    float Density() const { return std::min(mDensity.x, mDensity.y); }
    Vec2 Snapped(Vec2 point) const;
    Rect Grown(const Rect& rect, float pixels) const;
    void AddShadow(Shape shape, const Box& box);
    void AddGlyph(Font& font, Font::GlyphId id, float size, Vec2 pen, bool wholePixel, Color color);
    void AddRing(const Shape& shape, const Rect& outer, const Rect& hole);
    void AddQuad(const Shape& shape, const Rect& area);

    QuadList& mList;
    std::optional<float> mWorldDensity;
    Placement mPlacement;
    /// Pixels to a unit of the object.
    Vec2 mDensity{1};
    bool mSnaps = false;
};

} // namespace soma
