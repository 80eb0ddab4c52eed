/*
 * Loads what the files of one assets folder share: the theme, flattened into one set of values,
 * and the widget definitions, kept by tag. The constructor reads both from disk, and `SourceFiles`
 * lists the widget files in a fixed order.
 */
#include "engine/assets/markup/Library.h"

#include <algorithm>

#include <fmt/format.h>

namespace soma::markup {
namespace {

// Tags and nesting do not matter; attributes join one flat set in document order. With accent
// "red" on the top element, "$accent" in a child becomes "red", but a name that is set only later
// is refused.
void ReadTheme(const XmlElement& element, Values& theme) {
    for (const auto& [name, value] : element.attributes) {
        if (theme.Has(name))
            element.Refuse(fmt::format("the theme has \"{}\" already", name));
        theme.Set(name, theme.Substitute(value, element));
    }
    for (const XmlElement& child : element.children)
        ReadTheme(child, theme);
}

} // namespace

void Widgets::AddFrom(const XmlElement& parent) {
    for (const XmlElement& widget : parent.children) {
        if (widget.tag != "Widget")
            continue;
        const std::string* tag = widget.Find("tag");
        // `Compiler::Expand` relies on this and takes the first child unchecked.
        if (!tag || widget.children.size() != 1)
            widget.Refuse("needs a \"tag\" and exactly one element inside");
        // Stores a copy, so `parent` may go afterwards. An earlier definition stays as it was.
        if (const auto [known, isNew] = mDefinitions.emplace(*tag, widget); !isNew)
            widget.Refuse(fmt::format("\"{}\" is already defined at {}", *tag, known->second.place));
    }
}

const XmlElement* Widgets::Find(const std::string& tag) const {
    const auto found = mDefinitions.find(tag);
    return found == mDefinitions.end() ? nullptr : &found->second;
}

Library::Library(std::filesystem::path assetsFolder) : folder(std::move(assetsFolder)) {
    if (std::filesystem::exists(folder / "theme.xml"))
        ReadTheme(XmlElement::Read(folder / "theme.xml"), theme);
    for (const auto& file : SourceFiles(folder / "widgets")) {
        const XmlElement top = XmlElement::Read(file);
        // `AddFrom` would pass over other elements in silence.
        if (top.tag != "Widgets" ||
            std::ranges::count(top.children, "Widget", &XmlElement::tag) != std::ssize(top.children))
            top.Refuse("a file of widgets is <Widgets> with only <Widget>s inside");
        widgets.AddFrom(top);
    }
}

std::vector<std::filesystem::path> SourceFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    // With the error code, a missing folder gives an empty range instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path());
    // Directory entries come in no specified order.
    std::ranges::sort(files);
    return files;
}

} // namespace soma::markup
