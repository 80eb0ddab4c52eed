/*
 * Reads the names of the sample's parts and hands them, with the library folder, to the task
 * chosen on the command line.
 */
#include "apps/Program.h"
#include "apps/book/Book.h"
#include "engine/io/Paths.h"

// The build runs this; see docs/host-protocol.md.
int main(int argc, char** argv) {
    using namespace soma;
    std::string task, sources, folder;
    CLI::App app("Makes the sample book of the host build: its list of models, or its pages and film.", "soma-book");
    app.add_option("TASK", task, "list or pages")->required()->check(CLI::IsMember({"list", "pages"}));
    app.add_option("SOURCES", sources, "The samples folder of the source tree")->required();
    app.add_option("FOLDER", folder, "The sample library")->required();
    return ParseAndRun(app, argc, argv, [&] {
        const auto names = ReadNameList(paths::Join(sources, "eye/names.tsv"));
        // The check on TASK lets only the two words through, so whatever isn't "list" is "pages".
        // A names file that can't be read fails before either task starts.
        return names ? (task == "list" ? book::WriteList : book::WritePages)(*names, folder) : Fail(names);
    });
}
