#include "engine/app/Application.h"

#include "engine/app/EngineClasses.h"
#include "engine/core/Clock.h"
#include "engine/core/Threads.h"
#include "engine/scene/World.h"

namespace soma {

Application::Application(const ApplicationOptions& options) {
    RegisterEngineClasses();
    Clock::Reset();
    Clock::SetFixedStep(options.fixedStep);
    World::Begin();
}

Application::~Application() {
    World::Shutdown();
    Workers::Shutdown();
    MainThread::DropPosted();
}

void Application::Frame() {
    Clock::BeginFrame();
    MainThread::RunPosted();
    World::RunUpdates();
    Routines::Resume();
    World::RunLateUpdates();
    Routines::ResumeAtEndOfFrame();
    World::EndFrame();
}

} // namespace soma
