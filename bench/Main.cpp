/*
 * Gathers the sub-commands into one program, runs the chosen one while parsing, and turns failures
 * into exit codes.
 */
#include <CLI/CLI.hpp>

#include "Commands.h"

int main(int argc, char** argv) {
    CLI::App program("Measures Soma.", "soma-bench");
    program.require_subcommand(1);
    soma::bench::AddViewerCommand(program);
    soma::bench::AddTrackCommand(program);
    soma::bench::AddHostLineCommand(program);
    soma::bench::AddBookCommand(program);
    soma::bench::AddJsonCommand(program);
    soma::bench::AddLibraryCommand(program);
    soma::bench::AddMarksCommand(program);
    soma::bench::AddMeshCommand(program);
    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return program.exit(error) == 0 ? 0 : 2;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "soma-bench: {}\n", error.what());
        return 1;
    }
}
