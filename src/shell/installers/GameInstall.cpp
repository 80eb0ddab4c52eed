/*
 * Adds the services for sound, pictures and video once the base installer has finished. Only sound
 * depends on a setting, and each of the three steps can be overridden.
 */
#include "shell/installers/GameInstall.h"

#include "engine/core/Fields.h"
#include "shell/core/GameRoot.h"
#include "shell/installers/MediaServices.h"

namespace soma {

void GameInstall::Describe(Fields& fields) {
    GameInstallBase::Describe(fields);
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
    // Written in both cases, so a setting of false also replaces an earlier true.
    GameRoot::audioLoad = audioAssetInstall;
    if (audioAssetInstall)
        media_services::InstallAudio();
}

void GameInstall::InstallImageOperation() {
    media_services::InstallImageOperation();
}

void GameInstall::InstallVideoController() {
    media_services::InstallVideoController();
}

} // namespace soma
