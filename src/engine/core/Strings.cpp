/*
 * Decodes, checks and trims UTF-8, and offers byte-level helpers for case, splitting, replacing,
 * colours and numbers. Decoding, validation and trimming share one routine that takes a single
 * character off the front of a view, so they agree on what is malformed. The helpers that search
 * or change ASCII work on bytes directly, since no byte of a multi-byte UTF-8 character is below
 * 0x80. No state is kept between calls, and trimmed text is a view into the caller's bytes, which
 * must outlive it.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

namespace soma::strings {
namespace {

// Lies above 0x10FFFF, the highest value that a successful decode returns, so it cannot be
// mistaken for a character.
constexpr char32_t Malformed = 0xFFFFFFFF;

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Takes the first character off `text`, or one byte if it is malformed.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    // The leading one bits give the length of the sequence: 0xE2 is 11100010, three ones, so two
    // more bytes follow. A stray continuation byte has a single one and gives 0, which the next
    // check refuses.
    const std::size_t more = std::countl_one(lead) - 1;
    if (more < 1 || more > 3 || text.size() < more || !std::all_of(text.begin(), text.begin() + more, IsContinuation))
        return Malformed;
    // Keeps the payload bits of the lead. For E2 82 AC the mask is 0x0F, which leaves 2; the loop
    // then makes 0x82 and 0x20AC.
    char32_t character = lead & (0x3F >> more);
    for (const char byte : text.substr(0, more))
        character = character << 6 | (byte & 0x3F);
    // The smallest character that needs each length. C0 80 would decode to 0, which fits in one
    // byte, so it is refused as overlong; surrogates are refused too.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (character < Smallest[more] || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000))
        return Malformed;
    // The continuation bytes go only once the whole sequence is accepted. After a failure just the
    // lead is gone, so E2 82 41 gives two malformed bytes and then "A".
    text.remove_prefix(more);
    return character;
}

// Bytes of multi-byte characters are outside both letter ranges, whether char is signed or not, so
// they pass unchanged.
std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted)
        if (c >= from && c < from + 26)
            c = static_cast<char>(c - from + to);
    return shifted;
}

} // namespace

std::u32string Decode(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        decoded += character == Malformed ? U'\uFFFD' : character;
    }
    return decoded;
}

std::string Encode(std::u32string_view text) {
    std::string encoded;
    for (const char32_t character : text) {
        // Each threshold that is reached adds one continuation byte: U+20AC passes two of them, so
        // it takes three bytes.
        const int more = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        constexpr char32_t Lead[] = {0, 0xC0, 0xE0, 0xF0};
        // The product binds before the shift. U+20AC gives 0xE0 | 2 = 0xE2 here, and the loop adds
        // 0x82 and 0xAC, highest bits first.
        encoded += static_cast<char>(Lead[more] | character >> 6 * more);
        for (int i = more - 1; i >= 0; --i)
            encoded += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return encoded;
}

bool IsValidUtf8(std::string_view text) {
    while (!text.empty())
        if (TakeCharacter(text) == Malformed)
            return false;
    return true;
}

// Each malformed byte counts as one character, as it becomes one U+FFFD in the decoded text.
std::size_t Length(std::string_view text) {
    return Decode(text).size();
}

bool IsSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view Trim(std::string_view text) {
    // The condition moves `rest` past one character, and `text` follows only if that was a space,
    // so the first other character stays.
    for (std::string_view rest = text; !rest.empty() && IsSpace(TakeCharacter(rest));)
        text = rest;
    while (!text.empty()) {
        // Steps back over continuation bytes to find where the last character starts.
        std::size_t start = text.size() - 1;
        while (start > 0 && IsContinuation(text[start]))
            --start;
        std::string_view last = text.substr(start);
        // The character must also reach the end of the text. In a blank followed by a stray 0x80,
        // the step back lands on the blank, but a byte is left over, so nothing is cut.
        if (!IsSpace(TakeCharacter(last)) || !last.empty())
            break;
        text = text.substr(0, start);
    }
    return text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::string Lower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string Upper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and count
    // as control characters.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        else
            escaped += c;
    return escaped;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Lower(a) == Lower(b);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would be found at 0 without end, so it is ruled out first and the text comes
    // back unchanged. What has been inserted is not searched again: "aa" to "b" turns "aaa" into
    // "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        replaced.append(text.substr(0, at)).append(to);
    return replaced.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1))
        pieces.emplace_back(text.substr(0, at));
    // What follows the last separator is a piece even when it is empty, so the result has at least
    // one piece, also for empty text.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Words(std::string_view text) {
    constexpr std::string_view Separators = " ,\t\r\n";
    std::vector<std::string> words;
    for (std::size_t start; (start = text.find_first_not_of(Separators)) != text.npos;) {
        // For the last word no separator is found, and the huge count that results is cut by
        // `substr` to what is left.
        words.emplace_back(text.substr(start, text.find_first_of(Separators, start) - start));
        text.remove_prefix(start + words.back().size());
    }
    return words;
}

std::optional<Color> ParseColor(std::string_view text) {
    using namespace colors;
    constexpr std::pair<std::string_view, Color> Named[] = {{"white", White}, {"black", Black},  {"grey", Grey},
                                                            {"clear", Clear}, {"red", Red},      {"green", Green},
                                                            {"blue", Blue},   {"yellow", Yellow}};
    for (const auto& [name, color] : Named)
        if (EqualsIgnoreCase(text, name))
            return color;
    if (!text.starts_with('#'))
        return std::nullopt;

    std::string digits(text.substr(1));
    // Doubles each digit, so "#F80" becomes FF8800; the next step adds full opacity. Other
    // lengths, such as four digits, fall through to the size check.
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6)
        digits += "FF";
    std::uint32_t rgba = 0;
    // The end pointer must be past all eight digits, as `from_chars` stops without an error at the
    // first character that is not hexadecimal.
    if (digits.size() != 8 || std::from_chars(digits.data(), digits.data() + 8, rgba, 16).ptr != digits.data() + 8)
        return std::nullopt;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Fixed(double value, int decimals) {
    // Rounding comes before formatting because the formatter alone takes exact ties to even: 0.125
    // at two places becomes 12.5, then 13, and prints as 0.13 instead of 0.12.
    const double scale = std::pow(10, decimals);
    // Adding zero turns -0 into 0.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

} // namespace soma::strings
