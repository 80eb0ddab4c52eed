#include "apps/book/Book.h"
#include "engine/io/Paths.h"

// The build runs this; see docs/host-protocol.md.
int main(int argc, char** argv) {
    using namespace soma;

    const std::string_view task = argc == 4 ? argv[1] : "";
    if (task != "list" && task != "pages") {
        fmt::print(stderr, "usage: soma-book list|pages SOURCES FOLDER\n");
        return 2;
    }
    const auto write = task == "list" ? book::WriteList : book::WritePages;
    const auto names = ReadNameList(paths::Join(argv[2], "eye/names.tsv"));
    const Result<> written = names ? write(*names, argv[3]) : Fail(names);
    if (!written)
        fmt::print(stderr, "soma-book: {}\n", written.error());
    return written ? 0 : 1;
}
