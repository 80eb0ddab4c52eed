/*
 * Prepares what a build's scenes share and then starts the first of them. `Created` sets the
 * folder, the scene switcher, the frame rate and the log; `OpenFirstScene` relies on that switcher
 * being registered.
 */
#include "shell/core/GameRoot.h"

#include "engine/app/Application.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/io/Folders.h"
#include "framework/services/SimpleContext.h"
#include "media/audio/IAudioLoader.h"
#include "shell/LaunchOptions.h"
#include "shell/core/SceneController.h"

namespace soma {

void GameRoot::Describe(Fields& fields) {
    fields.Add("SceneName", SceneName);
    fields.Add("Frame", Frame);
    fields.Add("ShowLog", ShowLog);
    fields.Add("StreamingFolder", StreamingFolder);
}

void GameRoot::Created() {
    // Before the installer, which comes next and registers the loaders of that folder.
    if (!StreamingFolder.empty())
        Folders::SetStreamingAssets(fmt::format("{}/streaming/{}", Folders::Share(), StreamingFolder));
    SimpleContext::Regist<ISceneController>(&SceneController::Instance());
    Owner().KeepAcrossScenes();
    Application::SetTargetFrameRate(Frame);
    // `StartUp` has already set this from the command line. Joining both keeps a root with
    // `ShowLog` off from undoing `--log`.
    Log::ShowInfo(ShowLog || LaunchOptions::Current().log);
}

Routine GameRoot::OpenFirstScene() {
    // The loader is asked for only when sound was installed, and may still be null. Otherwise the
    // first scene waits until the list is loaded.
    if (auto* clips = audioLoad ? SimpleContext::Get<IAudioLoader>() : nullptr)
        co_await clips->LoadAsynFest(std::string(AUDIO_LIST));
    SimpleContext::Get<ISceneController>()->LoadScene(SceneName);
}

} // namespace soma
