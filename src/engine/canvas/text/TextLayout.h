#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/Alignment.h"

namespace soma {

/// A text broken into lines, in the units of its font size and so the same at any scale.
class TextLayout {
public:
    struct Request {
        std::string text;
        float fontSize = 0;
        bool bold = false;
        bool markup = false;
        /// Lines are broken to this width.
        std::optional<float> wrapWidth;
        /// What goes past this width, or past that many lines, gives way to "…".
        std::optional<float> cutWidth;
        std::optional<int> mostLines;

        bool operator==(const Request&) const = default;
    };

    struct Character {
        char32_t code = 0;
        bool bold = false;
        /// Set by markup.
        std::optional<Color> color;
        /// From the start of its line.
        float x = 0;
        float advance = 0;
    };

    struct Line {
        /// Indexes of characters. A line feed is the last character of the line that it ends.
        int begin = 0, end = 0;
        /// Without the blanks at a break.
        float width = 0;
    };

    /// Breaks the text anew unless the request is the last one again.
    const TextLayout& Update(const Request& request);

    const std::vector<Character>& Characters() const { return mCharacters; }
    /// At least one, also for an empty text.
    const std::vector<Line>& Lines() const { return mLines; }
    /// Of the widest line.
    float Width() const { return mWidth; }
    float FontSize() const { return mRequest->fontSize; }
    Vec2 Extent(float lineHeight) const { return {mWidth, mLines.size() * lineHeight}; }
    /// Changes whenever the text is broken anew.
    std::uint64_t Revision() const { return mRevision; }
    /// The top left corner of a line, with the text aligned in `rect`.
    Vec2 LineOrigin(int line, const Rect& rect, Alignment alignment, float lineHeight) const;

private:
    void BreakLines();
    void AddLine(int begin, int end, bool isWrapped);
    void CutOverflow();

    std::optional<Request> mRequest;
    std::vector<Character> mCharacters;
    std::vector<Line> mLines;
    float mWidth = 0;
    std::uint64_t mRevision = 0;
};

} // namespace soma
