#pragma once

#include <string_view>

#include "engine/io/Picture.h"

namespace soma::book {

struct Type {
    float size = 26;
    Color color;
    bool bold = false;
};

/// Paper to print on. Places are pixels from its top left corner.
class Sheet {
public:
    Sheet(Size size, Color paper) : mPicture(size, PixelFormat::RGB24, paper) {}

    void Fill(const Rect& box, Color color, float radius = 0);
    /// Stretched to the box.
    void Paste(const Picture& picture, const Rect& box, float radius);
    /// From a point on its baseline. Gives where it ends.
    Vec2 Line(std::string_view text, Vec2 at, const Type& type);
    /// Breaks lines at `width`. Gives the start of the baseline that would come next.
    Vec2 Paragraph(std::string_view text, Vec2 at, float width, const Type& type);

    const Picture& Printed() const { return mPicture; }

private:
    template <class ColorAt>
    void Cover(const Rect& box, float radius, ColorAt colorAt);
    void Blend(Size pixel, Color color, float coverage);
    /// Gives its advance.
    float Letter(char32_t character, Vec2 at, const Type& type);

    Picture mPicture;
};

} // namespace soma::book
