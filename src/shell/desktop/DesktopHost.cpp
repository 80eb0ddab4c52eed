/*
 * Answers a call inside the program: a request for the common path gets a folder, and a hotspot's
 * call opens a link, an image window, a video window or a sound. The path is answered before the
 * arguments are looked at, so it needs none. A hotspot's call yields true or false for whether it
 * was opened, and the reason for a failure goes to the log.
 */
#include "shell/desktop/DesktopHost.h"

#include "anatomy/library/LibraryPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/io/ChildProcess.h"
#include "framework/binding/ViewModelBinder.h"
#include "media/audio/AudioManager.h"
#include "media/captures/ImageInfo.h"
#include "shell/host/SendMobileMsg.h"
#include "ui/UIEventCode.h"

namespace soma {

Result<HostAnswer> DesktopHost::Call(const HostCall& call) {
    if (call.method == SendMobileMsg::getCommonPath)
        return CommonFolder();
    // There is no book, and nobody to tell of anything.
    if (call.arguments.empty() || !call.wantsAnswer)
        return HostAnswer();

    // A single argument is both the front and the back, so the target then serves as its own
    // title.
    const Result<> opened = Open(call.method, call.arguments.front(), call.arguments.back());
    if (!opened)
        Log::Warning("{}", opened.error());
    return opened.has_value();
}

std::string DesktopHost::CommonFolder() const {
    const auto* choice = ViewModelBinder::Get<anatomy::AnatomyViewModel>();
    if (!choice || choice->AuthorID.empty())
        return mStartFolder;
    const Result<std::string> account = anatomy::AccountFolder(*choice);
    if (!account)
        Log::Error("{}", account.error());
    // A failed lookup gives an empty string, not the start folder.
    return account.value_or("");
}

Result<> DesktopHost::Open(const std::string& method, const std::string& target, const std::string& title) {
    if (method == SendMobileMsg::hotLink)
        return Desktop::OpenLink(std::string(strings::Trim(target)));
    if (method == SendMobileMsg::hotSpotImage)
        ShowWindow("ImagePreviewPage", ImageInfo{{title, target}});
    else if (method == SendMobileMsg::hotSpotVideo)
        ShowWindow("VideoPlayerWindow", target);
    else if (method == SendMobileMsg::hotSpotAudio)
        AudioManager::Instance().PlayFile(target);
    else
        return Fail("the player has nothing to open \"{}\" with", target);
    return {};
}

} // namespace soma
