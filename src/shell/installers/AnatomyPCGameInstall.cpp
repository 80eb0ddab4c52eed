#include "shell/installers/AnatomyPCGameInstall.h"

#include "framework/services/SimpleContext.h"
#include "media/captures/ImageOperation.h"

namespace soma {

void AnatomyPCGameInstall::Created() {
    AnatomyGameInstall::Created();
    SimpleContext::Regist<IImageOperation>(std::make_shared<ImageOperation>());
}

} // namespace soma
