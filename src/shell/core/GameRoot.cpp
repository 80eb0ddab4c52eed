#include "shell/core/GameRoot.h"

#include "engine/app/Application.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "framework/services/SimpleContext.h"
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
    SimpleContext::Get<ISceneController>()->LoadScene(SceneName);
    co_return;
}

} // namespace soma
