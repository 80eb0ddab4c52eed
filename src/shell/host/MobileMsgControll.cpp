/*
 * Puts the player's questions and notices to the host through `SendMobileMsg`, and acts on a
 * picked menu row. The row's type decides whether its value goes to the host as a link or as
 * media, or is loaded here as a model. Paths built from rows have to pass `MayOpen` first, which
 * compares them with the current model's folder and the common folder.
 */
#include "shell/host/MobileMsgControll.h"

#include "anatomy/manager/AnatomyManager.h"
#include "anatomy/menu/TreeMenuCell.h"
#include "engine/core/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Folders.h"
#include "framework/binding/ViewModelBinder.h"
#include "resources/files/FileUtil.h"
#include "shell/host/SendMobileMsg.h"
#include "tools/placement/ARAnatomyManager.h"
#include "ui/UIEventCode.h"

namespace soma {
namespace {

const std::string& ModelFolder() {
    return ViewModelBinder::Add<anatomy::AnatomyViewModel>().LoadModelPath;
}

} // namespace

std::string MobileMsgControll::GetCommonPath() {
    const auto answer = SendMobileMsg::SendMsgToMobile<std::string>(SendMobileMsg::getCommonPath);
    return answer.empty() ? Folders::StreamingAssets() : answer;
}

Result<std::string> MobileMsgControll::BookModelXML() {
    const auto answer = SendMobileMsg::SendMsgToMobile<std::string>(SendMobileMsg::bookModelXML);
    // The build brings no list of its own.
    const std::string fallback = Folders::StreamingAssets() + "/3dmodel.xml";
    // Only the fallback is looked for here. A path that the host has named goes straight to the
    // read, whose own failure is then returned.
    if (answer.empty() && !Files::IsFile(fallback))
        return Fail("the host has named no model list, and there is none at {}", fallback);
    auto text = FileUtil::ReadFileNoCompress(answer.empty() ? fallback : answer);
    if (text)
        Log::Info("BookXML内容:{}", *text);
    return text;
}

bool MobileMsgControll::HotSpotVideo(const std::string& path, const std::string& content) {
    return SendMobileMsg::SendMsgToMobile<bool>(SendMobileMsg::hotSpotVideo, path, content);
}

bool MobileMsgControll::HotSpotAudio(const std::string& path) {
    return SendMobileMsg::SendMsgToMobile<bool>(SendMobileMsg::hotSpotAudio, path);
}

bool MobileMsgControll::HotSpotImage(const std::string& path, const std::string& content) {
    return SendMobileMsg::SendMsgToMobile<bool>(SendMobileMsg::hotSpotImage, path, content);
}

bool MobileMsgControll::HotLink(const std::string& linkURL) {
    return SendMobileMsg::SendMsgToMobile<bool>(SendMobileMsg::hotLink, linkURL);
}

void MobileMsgControll::NotFoundModelContent(const std::string& content) {
    SendMobileMsg::SendMsgToMobile(SendMobileMsg::notFoundModelContent, content);
}

void MobileMsgControll::UnityQuit() {
    anatomy::ARAnatomyManager::currentBundlePath.clear();
    OnQuitting();
    // No answer is awaited. `HostConnection` takes this very message as the sign that the player
    // has announced its exit, and then does not unload the scene a second time when the channel
    // closes.
    SendMobileMsg::SendMsgToMobile(SendMobileMsg::unityQuit);
}

// False means that there was no cell, that its value was empty or that `MayOpen` refused the path.
// The host's own answer to a link or to media is not passed on, and a type that is not handled
// below gives true.
bool MobileMsgControll::MenuBtnMsg(const Any& data) {
    const auto* cell = data.Get<anatomy::TreeMenuCell>();
    // Held here, because loading a model clears the menu and its cells.
    const auto row = cell ? cell->treeMenuData : nullptr;
    if (!row || row->Value.empty())
        return false;
    Log::Info("热点类型：{}", row->Type);

    if (row->Type == "URL") {
        HotLink(row->Value);
    } else if (row->Type == "MODEL") {
        // Asked for once and handed on to `MayOpen`, which would otherwise put the same question
        // to the host again. With "/data" as the common folder and "heart" as the value, the
        // folder is "/data/heart".
        const std::string common = GetCommonPath();
        const std::string folder = common + "/" + row->Value;
        if (!MayOpen(folder, common))
            return false;
        anatomy::AnatomyManager::Instance().Load(folder);
        HideWindow("TreeMenuPanel");
    } else if (row->Type == "AUDIO" || row->Type == "VIDEO" || row->Type == "PIC") {
        // Media is named relative to the current model's folder, whereas a model is named relative
        // to the common one.
        const std::string path = paths::Join(ModelFolder(), strings::Trim(row->Value));
        const std::string& title = row->Content.empty() ? row->Name : row->Content;
        if (!MayOpen(path))
            return false;
        if (row->Type == "AUDIO")
            HotSpotAudio(path);
        else if (row->Type == "VIDEO")
            HotSpotVideo(path, title);
        else
            HotSpotImage(path, title);
    }
    return true;
}

bool MobileMsgControll::MayOpen(const std::string& path, std::optional<std::string> common) {
    // The model's folder is tested first, so the host is asked for the common folder only if that
    // test fails and the caller has not supplied it.
    if (Files::LeadsWithin(ModelFolder(), path) || Files::LeadsWithin(common ? *common : GetCommonPath(), path))
        return true;
    Log::Error("a hotspot names \"{}\", which lies outside the model's folder and the common folder", path);
    return false;
}

} // namespace soma
