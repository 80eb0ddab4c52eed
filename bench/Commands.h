#pragma once

namespace CLI {
class App;
}

// Each adds one sub-command. A failure is thrown as `std::runtime_error`.
namespace soma::bench {

void AddViewerCommand(CLI::App& program);
void AddTrackCommand(CLI::App& program);
void AddHostLineCommand(CLI::App& program);
void AddBookCommand(CLI::App& program);
void AddJsonCommand(CLI::App& program);
void AddLibraryCommand(CLI::App& program);
void AddMarksCommand(CLI::App& program);
void AddMeshCommand(CLI::App& program);

} // namespace soma::bench
