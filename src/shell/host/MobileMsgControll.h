#pragma once

#include "anatomy/IMenuListMsg.h"
#include "ar/ISendMsgMobile.h"

namespace soma {

/// The player's calls to its host, and the answer to a picked hotspot row.
class MobileMsgControll : public Object, public ISendMsgMobile, public anatomy::IMenuListMsg {
public:
    std::string GetCommonPath() override;
    std::string BookModelXML() override;
    bool HotSpotVideo(const std::string& path, const std::string& content) override;
    bool HotSpotAudio(const std::string& path) override;
    bool HotSpotImage(const std::string& path, const std::string& content) override;
    bool HotLink(const std::string& linkURL) override;
    void NotFoundModelContent(const std::string& content) override;
    void UnityQuit() override;

    bool MenuBtnMsg(const Any& data) override;
};

} // namespace soma
