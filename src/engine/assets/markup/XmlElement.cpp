/*
 * Parses XML with pugixml and converts it into a tree of `XmlElement` that no longer needs the
 * parser's document. Both ways in go through `Source::Convert`, which checks a node before it
 * reads the content. `Read` throws at the first problem, while `Salvage` collects the problems,
 * leaves refused elements out and returns the rest. Places in messages are worked out from byte
 * offsets.
 */
#include "engine/assets/markup/XmlElement.h"

#include <optional>
#include <unordered_set>

#include <fmt/ranges.h>
#include <pugixml.hpp>

#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace soma::markup {
namespace {

// Bounds the recursion of `Convert`: the top element is level 0, and level 61 is refused.
constexpr int MostLevels = 60;

std::string Unindented(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string& line : strings::Split(strings::Trim(text), '\n')) {
        // A blank line has no such character; capping npos at the size makes it empty instead of
        // letting `substr` throw.
        const std::size_t start = std::min(line.find_first_not_of(" \t"), line.size());
        lines.push_back(line.substr(start));
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

struct Source {
    Source(std::string name, std::string_view text) : name(std::move(name)), text(text) {
        for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1))
            lineEnds.push_back(end);
    }

    std::string name;
    std::string_view text;
    /// Where elements that are refused go, instead of being thrown; they are then left out.
    std::vector<std::string>* refused = nullptr;

    std::string PlaceOf(std::ptrdiff_t offset) const {
        const std::size_t end = offset < 0 ? text.size() : static_cast<std::size_t>(offset);
        return fmt::format("{}:{}", name, std::ranges::lower_bound(lineEnds, end) - lineEnds.begin() + 1);
    }

    std::optional<XmlElement> Convert(pugi::xml_node node, int level) const {
        XmlElement element{.tag = node.name(), .place = PlaceOf(node.offset_debug())};
        if (const std::string problem = ProblemOf(node, level); !problem.empty()) {
            if (!refused)
                element.Refuse(problem);
            // The children are not visited, so the whole subtree goes with one message.
            refused->push_back(fmt::format("{}: <{}>: {}; it is left out", element.place, element.tag, problem));
            return std::nullopt;
        }
        for (const pugi::xml_attribute attribute : node.attributes())
            element.attributes.emplace_back(attribute.name(), attribute.value());
        for (const pugi::xml_node child : node.children()) {
            // Text before, between and after child elements is joined into one.
            if (child.type() != pugi::node_element)
                element.text += child.value();
            else if (auto converted = Convert(child, level + 1))
                element.children.push_back(std::move(*converted));
        }
        element.text = Unindented(element.text);
        return element;
    }

private:
    static std::string ProblemOf(pugi::xml_node node, int level) {
        if (level > MostLevels)
            return "nested too deeply";
        // pugixml itself accepts repeated attributes.
        std::unordered_set<std::string_view> names;
        for (const pugi::xml_attribute attribute : node.attributes())
            if (!names.insert(attribute.name()).second)
                return fmt::format("\"{}\" is given twice", attribute.name());
        return "";
    }

    /// The offsets of the line ends, so that a place costs no count from the start.
    std::vector<std::size_t> lineEnds;
};

} // namespace

XmlElement XmlElement::Read(const std::filesystem::path& file) {
    const auto bytes = Files::Read(file);
    if (!bytes)
        throw Error(bytes.error());
    const Source source{file.string(), AsText(*bytes)};
    pugi::xml_document document;
    // Fixing the encoding keeps pugixml from converting the bytes, so its offsets fit
    // `source.text`.
    const auto parsed = document.load_buffer(bytes->data(), bytes->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        throw Error(fmt::format("{}: {}", source.PlaceOf(parsed.offset), parsed.description()));
    if (const pugi::xml_node second = document.document_element().next_sibling())
        throw Error(fmt::format("{}: a file has one top element", source.PlaceOf(second.offset_debug())));
    // Without `refused` a problem throws, so the optional holds a value here.
    return *source.Convert(document.document_element(), 0);
}

XmlElement::Salvaged XmlElement::Salvage(std::string_view text, std::string name) {
    Salvaged salvaged;
    Source source{std::move(name), text};
    source.refused = &salvaged.problems;
    pugi::xml_document document;
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    // Runs even after a parse error, since pugixml keeps the nodes it read up to there.
    if (auto top = source.Convert(document.document_element(), 0))
        salvaged.top = std::move(*top);
    if (!parsed)
        salvaged.problems.push_back(fmt::format("{}: {}", source.PlaceOf(parsed.offset), parsed.description()));
    return salvaged;
}

// An attribute that is present but empty gives a pointer, not null.
const std::string* XmlElement::Find(std::string_view attribute) const {
    for (const auto& [name, value] : attributes)
        if (name == attribute)
            return &value;
    return nullptr;
}

// Callers rely on this not returning: `TakeRequired`, for one, dereferences the value right after
// its check.
void XmlElement::Refuse(std::string_view problem) const {
    throw Error(fmt::format("{}: <{}>: {}", place, tag, problem));
}

} // namespace soma::markup
