/*
 * Reads a table of names from tab-separated text into a map by id. `ReadNameList` checks the
 * encoding, then takes rows from `Cells` until the text ends, skipping blank ones and a heading.
 * `Cells` keeps one cursor that `Row` and `Cell` share: `Cell` stops on the tab or line end after
 * a cell, and `Row` steps over it. A malformed row fails the whole read, while a repeated id is
 * only logged.
 */
#include "tools/pipeline/NameList.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"

namespace soma {
namespace {

/// Splits text into rows of cells, as a spreadsheet writes them with tabs.
class Cells {
public:
    explicit Cells(std::string_view text) : mText(text) {}

    bool AtEnd() const { return mAt >= mText.size(); }
    /// The number of the line the row begins on.
    int Line() const { return mLine; }
    /// The cells of the next row, trimmed, or why it cannot be read.
    Result<std::vector<std::string>> Row() {
        std::vector<std::string> cells;
        while (true) {
            const auto cell = Cell();
            if (!cell)
                return Fail(cell);
            cells.push_back(*cell);
            if (AtEnd() || mText[mAt] == '\n')
                break;
            ++mAt; // The tab.
        }
        // Steps over the line end, or one past the end of the text, which `AtEnd` allows for. A
        // final line end therefore adds no empty row.
        ++mAt;
        mLine = mNextLine = mNextLine + 1;
        return cells;
    }

private:
    Result<std::string> Cell() {
        const std::size_t start = mAt;
        // Tabs are not skipped here, since a tab at this point means that the cell is empty.
        while (mAt < mText.size() && (mText[mAt] == ' ' || mText[mAt] == '\r'))
            ++mAt;
        if (mAt >= mText.size() || mText[mAt] != '"') {
            mAt = std::min(mText.find_first_of("\t\n", start), mText.size());
            return std::string(strings::Trim(mText.substr(start, mAt - start)));
        }
        std::string quoted;
        for (++mAt;; ++mAt) {
            if (mAt >= mText.size())
                return Fail("the quote that opens a cell is never closed");
            // Skips the first quote of a pair, and the second is added below, so `"a ""b"""` reads
            // as `a "b"`.
            if (mText[mAt] == '"' && mAt + 1 < mText.size() && mText[mAt + 1] == '"')
                ++mAt;
            else if (mText[mAt] == '"')
                break;
            mNextLine += mText[mAt] == '\n';
            quoted += mText[mAt];
        }
        ++mAt;
        const std::size_t end = std::min(mText.find_first_of("\t\n", mAt), mText.size());
        if (!strings::Trim(mText.substr(mAt, end - mAt)).empty())
            return Fail("a quoted cell is followed by \"{}\"; quote the whole cell",
                        strings::Trim(mText.substr(mAt, end - mAt)));
        mAt = end;
        return std::string(strings::Trim(quoted));
    }

    std::string_view mText;
    std::size_t mAt = 0;
    int mLine = 1, mNextLine = 1;
};

} // namespace

Result<NameList> ReadNameList(const std::string& path) {
    const auto text = Files::ReadText(path);
    if (!text)
        return Fail(text);
    if (!strings::IsValidUtf8(*text))
        return Fail("{} is not UTF-8 text", path);

    NameList names;
    Cells rows(strings::WithoutByteOrderMark(*text));
    while (!rows.AtEnd()) {
        // Taken before `Row`, which moves the count on to the next row.
        const int line = rows.Line();
        auto cells = rows.Row();
        if (!cells)
            return Fail("{}, line {}: {}", path, line, cells.error());
        const bool isBlank = std::ranges::all_of(*cells, &std::string::empty);
        if (isBlank || (line == 1 && strings::EqualsIgnoreCase(cells->front(), "Id")))
            continue;
        if (cells->size() < 3 || cells->front().empty())
            return Fail("{}, line {}: expected Id, NameCN and NameEN, separated by tabs", path, line);
        // Gives a three-cell row an empty description, so that `at(3)` is valid, and drops cells
        // beyond the fourth.
        cells->resize(4);
        const auto [entry, isNew] = names.try_emplace(cells->at(0), cells->at(1), cells->at(2), cells->at(3), line);
        if (!isNew)
            Log::Warning("{}, line {}: \"{}\" is named on line {} already, which holds", path, line, cells->at(0),
                         entry->second.line);
    }
    return names;
}

} // namespace soma
