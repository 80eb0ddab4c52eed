#include "apps/soma/CommandLine.h"
#include "shell/StartUp.h"

int main(int argc, char** argv) {
    using namespace soma;

    const auto launch = ParseCommandLine({argv + 1, argv + argc});
    if (!launch)
        return launch.error().Report();
    const auto application = StartUp(*launch, Display::Window);
    if (!application)
        return EarlyExit{EarlyExit::Failure, "soma: " + application.error()}.Report();
    return (*application)->Run();
}
