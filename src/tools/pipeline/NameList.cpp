#include "tools/pipeline/NameList.h"

#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace soma {

Result<NameList> ReadNameList(const std::string& path) {
    const auto text = Files::ReadText(path);
    if (!text)
        return Fail(text);
    if (!strings::IsValidUtf8(*text))
        return Fail("{} is not UTF-8 text", path);

    NameList names;
    int number = 0;
    for (const std::string& line : strings::Split(*text, '\n')) {
        std::vector<std::string> cells;
        for (const std::string& cell : strings::Split(line, '\t'))
            cells.emplace_back(strings::Trim(cell));
        ++number;
        if (strings::Trim(line).empty() || (number == 1 && strings::EqualsIgnoreCase(cells[0], "Id")))
            continue;
        if (cells.size() < 3 || cells[0].empty())
            return Fail("{}, line {}: expected Id, NameCN and NameEN, separated by tabs", path, number);
        cells.resize(4);
        names.try_emplace(cells[0], cells[1], cells[2], cells[3]);
    }
    return names;
}

} // namespace soma
