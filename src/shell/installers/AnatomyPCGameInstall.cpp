#include "shell/installers/AnatomyPCGameInstall.h"

#include "engine/io/Paths.h"
#include "framework/services/SimpleContext.h"
#include "shell/desktop/DesktopHost.h"
#include "shell/desktop/PlayerStart.h"
#include "shell/desktop/WinTools.h"
#include "shell/host/MobileMsgControll.h"
#include "shell/installers/MediaServices.h"
#include "ui/bars/UIGlobeVariable.h"

namespace soma {

void AnatomyPCGameInstall::Created() {
    AnatomyGameInstall::Created();
    // The models that hotspots name lie beside the one that the player was started on, or in the chosen account.
    SimpleContext::Regist<IHost>(std::make_shared<DesktopHost>(std::string(paths::Parent(PlayerStart::ModelFolder()))));
    SimpleContext::Regist<ISendMsgMobile>(std::make_shared<MobileMsgControll>());
    SimpleContext::Regist<anatomy::IWindowTools>(std::make_shared<WinTools>());
    media_services::InstallAudio();
    media_services::InstallImageOperation();
    media_services::InstallVideoController();
    UIGlobeVariable::HelpVideoPath = "Media/guide.mp4";
}

} // namespace soma
