#include "shell/core/GameRoot.h"

#include "engine/app/Application.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "framework/services/SimpleContext.h"
#include "media/audio/IAudioLoader.h"
#include "shell/LaunchOptions.h"
#include "shell/core/SceneController.h"

namespace soma {

void GameRoot::Describe(Fields& fields) {
    fields.Add("SceneName", SceneName);
    fields.Add("Frame", Frame);
    fields.Add("ShowLog", ShowLog);
}

void GameRoot::Created() {
    SimpleContext::Regist<ISceneController>(&SceneController::Instance());
    Owner().KeepAcrossScenes();
    Application::SetTargetFrameRate(Frame);
    Log::ShowInfo(ShowLog || LaunchOptions::Current().log);
}

Routine GameRoot::OpenFirstScene() {
    if (auto* clips = audioLoad ? SimpleContext::Get<IAudioLoader>() : nullptr)
        co_await clips->LoadAsynFest(std::string(AUDIO_LIST));
    SimpleContext::Get<ISceneController>()->LoadScene(SceneName);
}

} // namespace soma
