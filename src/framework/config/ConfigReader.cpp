#include "framework/config/ConfigReader.h"

#include <utility>

#include "framework/config/ConfigLine.h"

namespace soma {

std::optional<std::string> ConfigReader::ReadLine() {
    while (canRead() && ConfigLine::IsControl(mText[mOffset]))
        ++mOffset;
    if (!canRead())
        return std::nullopt;
    const std::size_t end = std::min(mText.find_first_of("\r\n", mOffset), mText.size());
    const std::size_t start = std::exchange(mOffset, end + 1);
    return mText.substr(start, end - start);
}

std::string ConfigReader::ReadLine(ByteView bytes, int start, int count) {
    return std::string(AsText(bytes).substr(start, count));
}

ConfigSections ConfigReader::ReadDictionary() {
    ConfigSections sections;
    std::string section(ConfigLine::FirstSection);
    while (const auto text = ReadLine()) {
        const ConfigLine line = ConfigLine::Parse(*text);
        if (line.kind == ConfigLine::Kind::Header)
            section = sections.try_emplace(line.name).first->first;
        else if (line.kind == ConfigLine::Kind::Entry)
            sections[section].emplace(line.name, line.value);
    }
    return sections;
}

} // namespace soma
