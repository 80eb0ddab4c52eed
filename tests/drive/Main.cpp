/*
 * Starts the application with no display, then hands each line of standard input to the driver and
 * stops with an error at the first step that fails. At the end of input it returns the
 * application's own exit code, or 0 if none was set.
 */
#include <iostream>

#include "apps/soma/CommandLine.h"
#include "drive/Driver.h"
#include "drive/Steps.h"
#include "shell/StartUp.h"

int main(int argc, char** argv) {
    using namespace soma;

    const ProgramHelp help{"soma-drive", "Runs soma with no display and works it by the steps on standard input.",
                           drive::StepsHelp()};
    const auto launch = ParseCommandLine({argv + 1, argv + argc}, help);
    if (!launch)
        return launch.error().Report();
    const auto application = StartUp(*launch, Display::Offscreen, drive::Driver::FrameSeconds);
    if (!application)
        return EarlyExit{EarlyExit::Failure, "soma-drive: " + application.error()}.Report();

    drive::Driver driver(**application);
    driver.Frames();
    int number = 1;
    for (std::string line; std::getline(std::cin, line); ++number) {
        const auto printed = driver.Step(line);
        if (!printed)
            return EarlyExit{EarlyExit::Failure, fmt::format("soma-drive: line {}: {}", number, printed.error())}
                .Report();
        // What the host heard comes before the step's own output. The flush lets a program at the
        // other end of a pipe read both before it sends its next line.
        std::cout << driver.host.TakeNews() << *printed << std::flush;
    }
    return Application::ExitCode().value_or(0);
}
