// The ordinary build's main for a fuzz target, so that its seeds and the inputs that once found a fault are read again
// by every test run.
//
//   fuzz-NAME --check FOLDER    reads the seeds and every input kept in the folder, which need not exist
//   fuzz-NAME --seeds FOLDER    writes the seeds there, as a first corpus for the fuzzing build
//   fuzz-NAME FILE|FOLDER...    reads those

#include <fmt/format.h>

#include "engine/io/Files.h"
#include "fuzz/Fuzz.h"

namespace soma::fuzz {
namespace {

int ReadAll(const std::vector<std::string>& places) {
    std::size_t count = 0;
    for (const std::string& place : places) {
        std::vector<std::string> files{place};
        if (Files::IsFolder(place)) {
            files.clear();
            for (const FolderEntry& entry : Files::List(place).value_or(std::vector<FolderEntry>{}))
                if (!entry.isFolder)
                    files.push_back(entry.path);
        }
        for (const std::string& file : files) {
            const auto bytes = Files::Read(file);
            if (!bytes) {
                fmt::print(stderr, "{}\n", bytes.error());
                return 1;
            }
            Run(*bytes);
            ++count;
        }
    }
    fmt::print("read {} inputs\n", count);
    return 0;
}

int WriteSeeds(const std::string& folder) {
    const std::vector<Bytes> seeds = Seeds();
    for (std::size_t i = 0; i < seeds.size(); ++i)
        if (const auto written = Files::Write(paths::Join(folder, fmt::format("seed-{}", i)), seeds[i]); !written) {
            fmt::print(stderr, "{}\n", written.error());
            return 1;
        }
    return 0;
}

} // namespace
} // namespace soma::fuzz

int main(int argc, char** argv) {
    using namespace soma;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 2 && arguments[0] == "--seeds")
        return Files::CreateFolder(arguments[1]) ? fuzz::WriteSeeds(arguments[1]) : 1;
    if (arguments.size() == 2 && arguments[0] == "--check") {
        for (const Bytes& seed : fuzz::Seeds())
            fuzz::Run(seed);
        // A target that has found nothing yet has no folder.
        return fuzz::ReadAll(Files::IsFolder(arguments[1]) ? std::vector{arguments[1]} : std::vector<std::string>());
    }
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        fmt::print("Reads inputs through one reader of outside bytes, as the fuzzing build does\n"
                   "usage: {} --check FOLDER | --seeds FOLDER | FILE|FOLDER...\n",
                   argv[0]);
        return 0;
    }
    if (arguments.empty() || arguments[0].starts_with("--")) {
        fmt::print(stderr, "usage: {} --check FOLDER | --seeds FOLDER | FILE|FOLDER...\n", argv[0]);
        return 2;
    }
    return fuzz::ReadAll(arguments);
}
