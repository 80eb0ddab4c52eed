/*
 * Takes two required folders from the command line and hands them to WriteSampleLibrary; the help
 * footer names a third place that is written to whatever they are.
 */
#include "apps/Program.h"
#include "apps/samples/SampleLibrary.h"
#include "engine/io/Folders.h"

// The build runs this; see docs/model-folder.md.
int main(int argc, char** argv) {
    std::string sources, folder;
    CLI::App app("Makes the sample library, the eye of the show-object viewer and the sample media.", "soma-samples");
    app.add_option("SOURCES", sources, "The samples folder of the source tree")->required();
    app.add_option("FOLDER", folder, "Where the library goes")->required();
    app.footer(fmt::format("The sample media and the eye of the show-object viewer go into the streaming assets of "
                           "this build, {}/streaming, whatever FOLDER is.",
                           soma::Folders::Share()));
    // Captured by reference, since both paths are still empty here until parsing fills them.
    return soma::ParseAndRun(app, argc, argv, [&] { return soma::samples::WriteSampleLibrary(sources, folder); });
}
