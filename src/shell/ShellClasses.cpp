/*
 * Registers the shell's components, installers and scenes, so that they can later be found by
 * class name. Scenes carry `ClassKind::Scene`, the others the default kind. The area `SCENE` is
 * tied to its manager here too.
 */
#include "shell/ShellClasses.h"

#include "shell/core/GameRoot.h"
#include "shell/core/ProgressBarUI.h"
#include "shell/core/SceneController.h"
#include "shell/desktop/PlayerStart.h"
#include "shell/desktop/WinTools.h"
#include "shell/host/ReceiveMsg.h"
#include "shell/installers/AnatomyMobielGameInstall.h"
#include "shell/installers/AnatomyPCGameInstall.h"
#include "shell/installers/GameInstall.h"
#include "shell/installers/ModelAssetToolGameInstall.h"
#include "shell/installers/ModelToolEditorGameInstall.h"
#include "shell/review/ReviewScenes.h"
#include "shell/scenes/AnatomyMobielScene0.h"
#include "shell/scenes/AnatomyPCScene.h"
#include "shell/scenes/AtatomyShower.h"
#include "shell/scenes/AuthoringScenes.h"
#include "shell/scenes/ScramblerScene.h"

namespace soma {

void RegisterShellClasses() {
    RegisterClasses<GameRoot, ProgressBarUI>();
    // The installers, base classes included, are registered together with the components rather
    // than as scenes.
    RegisterClasses<GameInstallBase, GameInstall, AnatomyGameInstall, AnatomyPCGameInstall,
                    anatomy::AnatomyMobielGameInstall, ModelToolEditorGameInstall, ModelAssetToolGameInstall>();
    RegisterClasses<PlayerStart, SetWindowText>();
    RegisterClasses<ReceiveMsg, ExternalReceive>();
    // `SceneController::GetScene` asks for `ClassKind::Scene` when it makes a scene from its id,
    // so a scene class registered without that kind would not be found by `LoadScene`.
    RegisterClasses<AnatomyScene, AnatomyPCScene, AnatomyMobielScene0>(ClassKind::Scene);
    RegisterClasses<AnatomyScene, AnatomyPCScene>(ClassKind::Scene);
    RegisterClasses<AnatomyModelToolsScene, ModelAssetToolScene, ARConfigScene>(ClassKind::Scene);
    RegisterClasses<ScramblerScene>(ClassKind::Scene);
    RegisterClasses<AnatomyScene, AnatomyPCScene, AtatomyShower>(ClassKind::Scene);
    // Ties the area to its manager, whose `OnCreate` initialises `SceneController`. The controller
    // handles the codes `SCENE_LOAD` and `SCENE_RELOAD`.
    ManagerCenter::RegistArea<SceneModuleManager>(AreaCode::SCENE);
    RegisterClasses<CheckVisionScene, CheckVisionMobileScene, ExamineLoginScene, ExamineLoginMobileScene,
                    OfflineLoginScene, AnatomyExamineScene>(ClassKind::Scene);
}

} // namespace soma
