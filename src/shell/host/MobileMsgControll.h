#pragma once

#include "anatomy/IMenuListMsg.h"
#include "ar/ISendMsgMobile.h"
#include "engine/core/Action.h"

namespace soma {

/// The player's calls to its host, and the answer to a picked hotspot row.
class MobileMsgControll : public Object, public ISendMsgMobile, public anatomy::IMenuListMsg {
public:
    /// Raised by `UnityQuit` before the host hears of it, for whatever has to wind up first.
    Action<> OnQuitting;

    /// These two fall back on the streaming-assets folder when the host names nothing.
    std::string GetCommonPath() override;
    Result<std::string> BookModelXML() override;
    bool HotSpotVideo(const std::string& path, const std::string& content) override;
    bool HotSpotAudio(const std::string& path) override;
    bool HotSpotImage(const std::string& path, const std::string& content) override;
    bool HotLink(const std::string& linkURL) override;
    void NotFoundModelContent(const std::string& content) override;
    void UnityQuit() override;

    bool MenuBtnMsg(const Any& data) override;

private:
    /// Rows come with downloaded models, so they may only name what lies in the model's folder or the common one.
    /// The host is asked for the common folder unless it is given.
    bool MayOpen(const std::string& path, std::optional<std::string> common = {});
};

} // namespace soma
