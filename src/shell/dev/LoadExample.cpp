#include "shell/dev/LoadExample.h"

#include "engine/canvas/controls/ScrollBar.h"
#include "engine/input/Input.h"
#include "framework/services/AppFacade.h"
#include "framework/services/SimpleContext.h"
#include "media/audio/IAudioManager.h"
#include "resources/downloads/ResMgr.h"

namespace soma {
namespace {

constexpr const char* SceneName = "Scene";

void PlayFirstClip(IAudioManager& sound) {
    sound.Initial("Audios/COMMON", 5);
    sound.PreloadAudioClip({"fc.all.02", "fc.all.01", "fc.all.03", "fc.all.04", "fc.all.05", "fc.all.06"});
    sound.PlaySound("fc.all.02");
}

} // namespace

void LoadExample::FirstFrame() {
    Start(Load());
}

Routine LoadExample::Load() {
    ProgressObject->SetActive(true);
    co_await ResMgr::Instance().LoadConfig("config.txt");
    co_await ResMgr::Instance().LoadManifest();
    if (auto* sound = SimpleContext::Get<IAudioManager>())
        PlayFirstClip(*sound);
    ProgressObject->SetActive(false);
    co_await NextFrame();
}

void LoadExample::Update() {
    IResLoad* loader = AppFacade::ResManger;
    if (loader && Input::WasPressed(Key::Escape))
        loader->UnloadScene(SceneName);
    if (loader && Input::WasPressed(Key::A))
        Start(loader->LoadSceneAsyn(SceneName, SceneMode::Additive, {}, {}));
}

void LoadExample::OnProgress(float progress) {
    if (auto* bar = ProgressObject->GetInChildren<ScrollBar>(Search::InactiveToo))
        bar->SetHandleSize(progress);
}

void LoadExample::Describe(Fields& fields) {
    fields.Add("ProgressObject", ProgressObject);
}

void ResMgrProvider::Created() {
    AppFacade::ResManger = &ResMgr::Instance();
}

} // namespace soma
