#include "framework/config/ConfigLine.h"

#include "engine/core/Strings.h"

namespace soma {

ConfigLine ConfigLine::Parse(std::string_view line) {
    line = strings::WithoutByteOrderMark(line);
    while (!line.empty() && IsControl(line.front()))
        line.remove_prefix(1);
    if (line.starts_with('['))
        return {Kind::Header, std::string(line.substr(1, line.find(']') - 1)), {}};
    const std::size_t equals = line.find('=');
    if (line.starts_with('*') || equals == line.npos)
        return {};
    return {Kind::Entry, std::string(strings::Trim(line.substr(0, equals))),
            std::string(strings::Trim(line.substr(equals + 1)))};
}

} // namespace soma
