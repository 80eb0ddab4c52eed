/*
 * Prepares the build that runs inside a host. On top of the anatomy services it registers the host
 * connection, the switch between AR and VR, and the bridge that carries the player's calls out,
 * and it ties the clean-up on exit to that bridge.
 */
#include "shell/installers/AnatomyMobielGameInstall.h"

#include "ar/modes/VRARMgr.h"
#include "framework/services/SimpleContext.h"
#include "resources/files/PathUtil.h"
#include "shell/LaunchOptions.h"
#include "shell/host/HostConnection.h"
#include "shell/host/MobileMsgControll.h"
#include "shell/host/ReceiveMsg.h"
#include "shell/host/SendMobileMsg.h"
#include "tools/placement/ARAnatomyManager.h"

namespace soma::anatomy {
namespace {

/// The window flag that keeps a phone's status bar in sight.
constexpr int ForceNotFullScreen = 2048;

} // namespace

void AnatomyMobielGameInstall::InstallResLoad() {
    AnatomyGameInstall::InstallResLoad();
    PathUtil::Platform = BuildPlatform::Android;
    ARCameraSession::Source = LaunchOptions::Current().camera;
    Owner().GetOrAdd<ReceiveMsg>();
    // The connection sits on the same object as `ReceiveMsg`, because that is where it looks for
    // the receiver of the host's calls.
    SimpleContext::Regist<IHost>(&Owner().GetOrAdd<HostConnection>());

    const auto runMode = std::make_shared<VRARMgr>();
    SimpleContext::Regist<IVRARSetup>(runMode);
    const auto bridge = std::make_shared<MobileMsgControll>();
    bridge->OnQuitting.Add([] { ARAnatomyManager::currentBundlePath.clear(); });
    bridge->OnQuitting.Add(runMode.get(), &VRARMgr::Quit);
    SimpleContext::Regist<ISendMsgMobile>(bridge);
    // Has to follow the registration of `IHost`, without which it does nothing.
    SendMobileMsg::SetAndroidStatusBar(ForceNotFullScreen);
}

} // namespace soma::anatomy
