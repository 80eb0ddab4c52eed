#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Alignment.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/text/TextLayout.h"

namespace soma {

/// What becomes of text that its rectangle cannot hold.
enum class TextOverflow { Visible, Ellipsis };

/// Text on a canvas. Unlike other graphics it lets the pointer through unless told otherwise.
class Text : public Graphic {
public:
    Text() { takesPointer = false; }

    std::string text;
    float fontSize = 28;
    bool bold = false;
    Alignment alignment = Alignment::Left;
    /// A rectangle without width never wraps.
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Visible;
    /// Whether <color=#RRGGBBAA>, <color=red> and <b> are read as markup. Any other tag is shown as it stands.
    bool markup = true;
    /// In font sizes.
    float lineSpacing = 1.4f;

    float LineHeight() const { return fontSize * lineSpacing; }
    /// Of the longest line when nothing is wrapped.
    float PreferredWidth() const override;
    float PreferredHeightAt(float width) const override;
    /// The text without its markup.
    std::string PlainText() const;

    // For editing. An index counts the characters shown and is clamped; places are in the object's own space.

    /// The caret before that character: no width, one line high.
    Rect CaretRect(int index) const;
    /// The caret nearest to the point.
    int IndexAt(Vec2 localPoint) const;
    /// One rectangle for each line that the characters from `begin` up to `end` touch.
    std::vector<Rect> SelectionRects(int begin, int end) const;

    void Paint(Painter& painter, const Rect& rect) const override;
    void Describe(Fields& fields) override;

private:
    TextLayout::Request RequestFor(float width) const;
    const TextLayout& LayoutIn(const Rect& rect) const;
    Vec2 LineOrigin(const Rect& rect, int line) const;

    /// One for each question that is asked every frame, so that none undoes the other's work.
    mutable TextLayout mShown, mUnwrapped, mMeasured;
};

} // namespace soma
