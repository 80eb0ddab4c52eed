/*
 * Turns text into characters that carry their own boldness and colour. One pass decodes the text,
 * tries a tag at each '<' and gives every character it keeps the state of the open tags. A refused
 * tag leaves that state alone, and its '<' goes on as text.
 */
#include "engine/canvas/text/Markup.h"

#include "engine/core/Strings.h"

namespace soma {
namespace {

struct OpenTags {
    std::vector<Color> colors;
    // A count, so that after two opening tags and one closing tag the text is still bold.
    int bold = 0;

    /// False when it is no tag of ours, or closes what is not open.
    bool Apply(std::string_view tag) {
        constexpr std::string_view ColorTag = "color=";
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b" && bold > 0) {
            --bold;
        } else if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
        } else if (tag.starts_with(ColorTag)) {
            const auto color = strings::ParseColor(strings::Replace(tag.substr(ColorTag.size()), "\"", ""));
            if (!color)
                return false;
            colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }
};

} // namespace

std::vector<TextLayout::Character> StyledCharacters(std::string_view text, bool bold, bool markup) {
    constexpr std::size_t LongestTag = 24;
    const std::u32string codes = strings::Decode(text);
    std::vector<TextLayout::Character> characters;
    OpenTags open;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (markup && codes[i] == '<') {
            // The window must hold the '>' too, so a tag has at most 23 characters between its
            // brackets.
            const auto rest = std::u32string_view(codes).substr(i + 1, LongestTag);
            const std::size_t length = rest.find('>');
            if (length != rest.npos && open.Apply(strings::Encode(rest.substr(0, length)))) {
                // Lands on the '>', and the loop steps past it: a bold tag at 0 has length 1, so i
                // becomes 2 and then 3.
                i += length + 1;
                continue;
            }
        }
        const auto color = open.colors.empty() ? std::nullopt : std::optional(open.colors.back());
        characters.push_back({codes[i], bold || open.bold > 0, color});
    }
    return characters;
}

} // namespace soma
