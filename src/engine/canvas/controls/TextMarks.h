#pragma once

#include <vector>

#include "engine/canvas/graphics/Graphic.h"

namespace soma {

/// Draws an input field's caret, selection and underline, in its colour. It covers the same rectangle as the text.
class TextMarks : public Graphic {
public:
    struct Mark {
        /// From the bottom left corner.
        Rect rect;
        float opacity = 1;
    };

    TextMarks() { takesPointer = false; }

    std::vector<Mark> marks;

    void Paint(Painter& painter, const Rect& rect) const override;
};

} // namespace soma
