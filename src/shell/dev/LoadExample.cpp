/*
 * Runs one coroutine from the first frame: config, manifest, then the audio lists and clips, each
 * step awaited before the next, with the progress object visible until the clip has been started.
 * Scenes are handled apart from that, by keys polled in Update. Those go through the loader
 * pointer in AppFacade, which ResMgrProvider sets, and do nothing while it is null.
 */
#include "shell/dev/LoadExample.h"

#include "engine/canvas/controls/ScrollBar.h"
#include "engine/input/Input.h"
#include "engine/io/Paths.h"
#include "framework/services/AppFacade.h"
#include "media/audio/AudioManager.h"
#include "resources/downloads/ResMgr.h"
#include "resources/files/PathUtil.h"
#include "shell/core/GameRoot.h"

namespace soma {
namespace {

constexpr const char* SceneName = "Scene";
constexpr const char* ClipFolder = "Audios/COMMON";

} // namespace

void LoadExample::FirstFrame() {
    Start(Load());
}

Routine LoadExample::Load() {
    ProgressObject->SetActive(true);
    co_await ResMgr::Instance().LoadConfig("config.txt");
    co_await ResMgr::Instance().LoadManifest();
    co_await PlayFirstClip();
    ProgressObject->SetActive(false);
    co_await NextFrame();
}

Routine LoadExample::PlayFirstClip() {
    AudioManager& sound = AudioManager::Instance();
    sound.Initial(ClipFolder, 5);
    // The loader stays owned by mClips; the manager only gets its address.
    sound.SetAudioLoader(&mClips.emplace(PathUtil::GetStreamingAssetsPath(), paths::AsFolder(ClipFolder)));
    co_await sound.LoadAsynAudioFest(std::string(GameRoot::AUDIO_LIST));
    co_await sound.LoadAsynAudios({""});
    sound.PreloadAudioClip({"fc.all.02", "fc.all.01", "fc.all.03", "fc.all.04", "fc.all.05", "fc.all.06"});
    sound.PlaySound("fc.all.02");
}

void LoadExample::Update() {
    IResLoad* loader = AppFacade::ResManger;
    if (loader && Input::WasPressed(Key::Escape))
        loader->UnloadScene(SceneName);
    // With both keys pressed in one frame, the unload above is requested first.
    if (loader && Input::WasPressed(Key::A))
        Start(loader->LoadSceneAsyn(SceneName, SceneMode::Additive, {}, {}));
}

void LoadExample::OnProgress(float progress) {
    // Progress is shown as the size of the handle, not its position. The bar is found even while
    // hidden, and without one the call does nothing.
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
