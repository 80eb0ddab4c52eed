#include "shell/installers/AnatomyPCGameInstall.h"

#include "shell/installers/MediaServices.h"

namespace soma {

void AnatomyPCGameInstall::Created() {
    AnatomyGameInstall::Created();
    media_services::InstallAudio();
    media_services::InstallImageOperation();
    media_services::InstallVideoController();
}

} // namespace soma
