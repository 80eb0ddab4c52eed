/*
 * Replaces "$name" in text by values looked up along a chain, innermost first, and uses the same
 * substitution to decide whether an element's conditions let it stay.
 */
#include "engine/assets/markup/Values.h"

#include <fmt/format.h>

namespace soma::markup {
namespace {

/// Takes "name" or "{name}" from the front of `text`.
std::string_view TakeName(std::string_view& text) {
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";
    const bool braced = text.starts_with('{') && text.contains('}');
    std::string_view name =
        braced ? text.substr(1, text.find('}') - 1) : text.substr(0, text.find_first_not_of(Letters));
    // Hyphens at the end count as punctuation: "$w-$h" reads "w" and leaves the "-" in the text.
    // In braces they belong to the name.
    while (!braced && name.ends_with('-'))
        name.remove_suffix(1);
    // The braces go too: of "{gap}px", 3 + 2 characters are removed and "px" stays.
    text.remove_prefix(name.size() + (braced ? 2 : 0));
    return name;
}

} // namespace

std::string Values::Substitute(std::string_view text, const XmlElement& element) const {
    std::string result;
    for (std::size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        // A doubled "$" stands for one: "$$5" becomes "$5".
        if (text.starts_with('$')) {
            result += '$';
            text.remove_prefix(1);
            continue;
        }
        const std::string_view name = TakeName(text);
        const std::string* value = Find(name);
        if (!value)
            element.Refuse(fmt::format("no parameter or theme value \"${}\"", name));
        // What is inserted is not scanned again, so a "$" inside a value stays as it is.
        result += *value;
    }
    return result += text;
}

bool Values::Keeps(const XmlElement& element) const {
    const auto holds = [&](const std::string& condition) {
        const std::string value = Substitute(condition, element);
        // Only an empty text and "false" fail; "0" holds.
        return !value.empty() && value != "false";
    };
    const std::string* required = element.Find("if");
    const std::string* forbidden = element.Find("unless");
    return (!required || holds(*required)) && !(forbidden && holds(*forbidden));
}

const std::string* Values::Find(std::string_view name) const {
    if (const auto found = mValues.find(name); found != mValues.end())
        return &found->second;
    return mOuter ? mOuter->Find(name) : nullptr;
}

} // namespace soma::markup
