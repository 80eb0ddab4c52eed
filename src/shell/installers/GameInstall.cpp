#include "shell/installers/GameInstall.h"

#include "engine/core/Fields.h"
#include "framework/services/SimpleContext.h"
#include "media/captures/ImageOperation.h"
#include "shell/core/GameRoot.h"

namespace soma {

void GameInstall::Describe(Fields& fields) {
    fields.Add("audioAssetInstall", audioAssetInstall);
    fields.Add("avideoAssetInstall", avideoAssetInstall);
}

void GameInstall::Created() {
    GameInstallBase::Created();
    InstallAudio();
    InstallImageOperation();
    InstallVideoController();
}

void GameInstall::InstallAudio() {
    GameRoot::audioLoad = audioAssetInstall;
}

void GameInstall::InstallImageOperation() {
    SimpleContext::Regist<IImageOperation>(std::make_shared<ImageOperation>());
}

} // namespace soma
