#include "engine/assets/markup/XmlElement.h"

#include <fmt/ranges.h>
#include <pugixml.hpp>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace soma::markup {
namespace {

constexpr int MostLevels = 60;

std::string Unindented(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string& line : strings::Split(strings::Trim(text), '\n')) {
        const std::size_t start = std::min(line.find_first_not_of(" \t"), line.size());
        lines.push_back(line.substr(start));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

struct Source {
    std::string name;
    std::string_view text;

    std::string PlaceOf(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", name, std::ranges::count(text.substr(0, offset), '\n') + 1);
    }

    XmlElement Convert(pugi::xml_node node, int level) const {
        XmlElement element{.tag = node.name(), .place = PlaceOf(node.offset_debug())};
        if (level > MostLevels)
            element.Refuse("nested too deeply");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (element.Find(attribute.name()))
                element.Refuse(fmt::format("\"{}\" is given twice", attribute.name()));
            element.attributes.emplace_back(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element)
                element.children.push_back(Convert(child, level + 1));
            else
                element.text += child.value();
        }
        element.text = Unindented(element.text);
        return element;
    }
};

} // namespace

XmlElement XmlElement::Read(const std::filesystem::path& file) {
    const auto bytes = Files::Read(file);
    if (!bytes)
        throw Error(bytes.error());
    const Source source{file.string(), AsText(*bytes)};
    pugi::xml_document document;
    const auto parsed = document.load_buffer(bytes->data(), bytes->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        throw Error(fmt::format("{}: {}", source.PlaceOf(parsed.offset), parsed.description()));
    if (const pugi::xml_node second = document.document_element().next_sibling())
        throw Error(fmt::format("{}: a file has one top element", source.PlaceOf(second.offset_debug())));
    return source.Convert(document.document_element(), 0);
}

std::pair<XmlElement, std::string> XmlElement::Salvage(std::string_view text, std::string name) {
    const Source source{std::move(name), text};
    pugi::xml_document document;
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    try {
        return {source.Convert(document.document_element(), 0),
                parsed ? "" : fmt::format("{}: {}", source.PlaceOf(parsed.offset), parsed.description())};
    } catch (const Error& error) {
        return {{}, error.what()};
    }
}

const std::string* XmlElement::Find(std::string_view attribute) const {
    for (const auto& [name, value] : attributes)
        if (name == attribute)
            return &value;
    return nullptr;
}

void XmlElement::Refuse(std::string_view problem) const {
    throw Error(fmt::format("{}: <{}>: {}", place, tag, problem));
}

} // namespace soma::markup
