/*
 * Puts the media services into the service locator under their interfaces. The audio manager is an
 * existing singleton and goes in by address, while the loader and the image and video services are
 * created here and handed over as shared pointers.
 */
#include "shell/installers/MediaServices.h"

#include "framework/services/SimpleContext.h"
#include "media/audio/AudioLoader.h"
#include "media/audio/AudioManager.h"
#include "media/captures/ImageOperation.h"
#include "media/video/VideoController.h"
#include "resources/files/PathUtil.h"
#include "shell/core/GameRoot.h"
#include "shell/installers/GameInstallBase.h"

namespace soma::media_services {

void InstallAudio() {
    SimpleContext::Regist<IAudioManager>(&AudioManager::Instance());
    SimpleContext::Regist<IAudioLoader>(std::make_shared<AudioLoader>(PathUtil::GetStreamingAssetsPath(),
                                                                      std::string(GameInstallBase::AUDIO_ROOT_PATH)));
    // The loader must be registered before this line fetches it back.
    AudioManager::Instance().SetAudioLoader(SimpleContext::Get<IAudioLoader>());
    GameRoot::audioLoad = true;
}

void InstallImageOperation() {
    SimpleContext::Regist<IImageOperation>(std::make_shared<ImageOperation>());
}

void InstallVideoController() {
    SimpleContext::Regist<IVideoController>(std::make_shared<VideoController>());
}

} // namespace soma::media_services
