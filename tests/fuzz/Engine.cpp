#include "fuzz/Engine.h"

#include <cstdlib>

#include "engine/app/EngineClasses.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"

namespace soma::fuzz {
namespace {

/// Never destroyed, so that it is still there for the removal at exit.
const std::string& Home() {
    static const std::string* home = [] {
        const auto* folder = new std::string(Files::CreateUniqueFolder(Folders::Temporary() + "/soma-fuzz-").value());
        std::atexit([] { std::ignore = Files::RemoveAll(Home()); });
        return folder;
    }();
    return *home;
}

} // namespace

Application& Engine() {
    // Never destroyed: the targets' statics outlive any order of destruction at exit.
    static Application* engine = [] {
        Folders::SetHome(Home());
        auto* made = new Application({.display = Display::None, .fixedStep = 1.f / 30});
        RegisterEngineClasses();
        return made;
    }();
    return *engine;
}

const std::string& Scratch() {
    static const std::string folder = [] {
        Engine();
        std::string made = paths::Join(Home(), "scratch");
        Files::CreateFolder(made).value();
        return made;
    }();
    return folder;
}

} // namespace soma::fuzz
