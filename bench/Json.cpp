/*
 * Measures whether parsing JSON takes time in proportion to the text. Tables of growing row counts
 * are built and parsed in turn, and the processor time is printed for each megabyte, so that sizes
 * can be compared directly.
 */
#include <CLI/CLI.hpp>

#include "Commands.h"
#include "Usage.h"
#include "engine/core/Json.h"

namespace soma::bench {
namespace {

/// A table of `rows` rows, as a model folder's tables hold them.
std::string TableOf(int rows) {
    std::string text = R"({"InfoList":[)";
    // Two rows give two objects in the list, each with an empty object under "Alias", hence the 2
    // * count printed below.
    for (int i = 0; i < rows; ++i)
        text += fmt::format(R"({}{{"Id":"part{}","Position":"0.5,1,2","Alias":{{}}}})", i == 0 ? "" : ",", i);
    return text + "]}";
}

void ParseTables(const std::vector<int>& counts) {
    for (const int count : counts) {
        const std::string text = TableOf(count);
        const double start = usage::ProcessorSeconds();
        const Result<Json> json = Json::Parse(text);
        // Read before the result is checked, so that the time covers the parsing alone.
        const double seconds = usage::ProcessorSeconds() - start;
        if (!json)
            throw std::runtime_error(json.error());
        // Megabytes of a million bytes: 50 ms for 2,000,000 bytes print as 25 ms per MB.
        const double megabytes = static_cast<double>(text.size()) / 1e6;
        fmt::print("{:<30}{:.1f} ms of processor per MB ({:.1f} MB, {:.0f} ms)\n",
                   fmt::format("a table of {} objects", 2 * count), seconds * 1000 / megabytes, megabytes,
                   seconds * 1000);
    }
}

} // namespace

void AddJsonCommand(CLI::App& program) {
    const auto counts = std::make_shared<std::vector<int>>(std::vector{5'000, 50'000, 500'000});
    CLI::App& command = *program.add_subcommand("json", "Parses tables of many objects");
    command.footer("Each row holds one object more, so a table of N rows has 2N objects. The time for each megabyte\n"
                   "stays the same at any size when reading is linear.");
    command.add_option("ROWS", *counts, "How many rows each table has")->capture_default_str();
    command.callback([counts] { ParseTables(*counts); });
}

} // namespace soma::bench
