/*
 * Measures how much processor time one very long line costs the thread that reads it from a host.
 * A second thread plays the host and writes into a pipe, while the calling thread polls a PipeLink
 * on the other end until the line arrives whole or the link closes.
 */
#include <ctime>
#include <thread>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "Commands.h"
#include "engine/host/HostLink.h"

namespace soma::bench {
namespace {

/// What a host writes at once.
constexpr std::size_t Piece = 4096;

double ThreadSeconds() {
    // Counts the calling thread alone, so neither the time spent waiting for the pipe nor the
    // writing thread's work enters the figure.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void HostLine(double mebibytes) {
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("cannot make a pipe");
    const auto size = static_cast<std::size_t>(mebibytes * (1 << 20));
    std::jthread host([&] {
        const std::string piece(Piece, 'a');
        for (std::size_t left = size; left > 0;) {
            const std::size_t count = std::min(left, Piece);
            // A write may take fewer bytes than offered, so what is left falls by the number
            // really written.
            left -= std::max<ssize_t>(write(ends[1], piece.data(), count), 0);
        }
        // The line end completes the long line. The short one after it follows even when the long
        // one is skipped, and is too short to end the loop below at the default length.
        std::ignore = write(ends[1], "\n{}\n", 4);
        close(ends[1]);
    });

    PipeLink link(ends[0], -1);
    double busy = 0;
    std::optional<std::string> line;
    while (!link.IsClosed() && (!line || line->size() < size)) {
        const double start = ThreadSeconds();
        line = link.Read(0.01);
        busy += ThreadSeconds() - start;
    }
    close(ends[0]);
    fmt::print("a line of {:.1f} MiB: {:.3f} s of the reading thread, {}\n", mebibytes, busy,
               line && line->size() == size ? "taken whole" : "skipped as too long");
}

} // namespace

void AddHostLineCommand(CLI::App& program) {
    const auto mebibytes = std::make_shared<double>(20);
    CLI::App& command = *program.add_subcommand("host-line", "Reads one long line from a host");
    command.footer("A host writes the line in pieces of 4 KiB; prints the processor time that the player's reading\n"
                   "takes, which the player's main thread would spend.");
    command.add_option("MIB", *mebibytes, "The line's length in MiB")->capture_default_str();
    command.callback([mebibytes] { HostLine(*mebibytes); });
}

} // namespace soma::bench
