#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace soma::markup {

/// A mistake in a file, with its place. `Markup` turns it into a `Result`.
class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct XmlElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    /// Without the indentation of its lines.
    std::string text;
    std::vector<XmlElement> children;
    /// "file:line"
    std::string place;

    /// The file's top element. Throws `Error`.
    static XmlElement Read(const std::filesystem::path& file);
    struct Salvaged;
    /// For text from outside: its top element, as far as that could be read, and what is wrong with it, if anything.
    /// An element that is refused is left out with all within it, and the rest stands. Only the five standard
    /// entities are resolved.
    static Salvaged Salvage(std::string_view text, std::string name);

    const std::string* Find(std::string_view attribute) const;
    [[noreturn]] void Refuse(std::string_view problem) const;
};

struct XmlElement::Salvaged {
    /// Without a tag when there was none to read.
    XmlElement top;
    /// Each with its place, in the order they were met.
    std::vector<std::string> problems;
};

} // namespace soma::markup
