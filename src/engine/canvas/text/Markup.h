#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/text/TextLayout.h"

namespace soma {

/// The characters of a text with their styles, not yet placed. With `markup`, <color=…> and <b> and their closing tags
/// are taken out; anything else in angle brackets is text.
std::vector<TextLayout::Character> StyledCharacters(std::string_view text, bool bold, bool markup);

} // namespace soma
