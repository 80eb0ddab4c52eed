#include "framework/config/ConfigWriter.h"

#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "framework/config/ConfigLine.h"

namespace soma {
namespace {

std::vector<std::string> Lines(std::string_view text) {
    auto lines = strings::Split(strings::Replace(strings::Replace(text, "\r\n", "\n"), "\r", "\n"), '\n');
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace

Result<> ConfigWriter::WriteDictionary(const std::string& path, std::string_view mainKey, std::string_view subKey,
                                       std::string_view text) {
    if (text.find_first_of("\r\n") != text.npos)
        return Fail("the value of {}.{} must be one line", mainKey, subKey);
    const auto file = Files::ReadText(path);
    if (!file)
        return Fail(file);

    auto lines = Lines(*file);
    bool isInSection = mainKey == ConfigLine::FirstSection;
    for (std::string& stored : lines) {
        const ConfigLine line = ConfigLine::Parse(stored);
        if (line.kind == ConfigLine::Kind::Header) {
            isInSection = line.name == mainKey;
            if (isInSection)
                Log::Info("主键存在");
        } else if (isInSection && line.kind == ConfigLine::Kind::Entry && line.name == subKey) {
            stored = fmt::format("{} = {}", subKey, text);
            return Files::Write(path, fmt::format("{}", fmt::join(lines, "\r\n")));
        }
    }
    return {};
}

} // namespace soma
