#pragma once

#include <string>

#include "engine/core/Result.h"

namespace soma {

/// What the player asks of the application that it runs in.
class ISendMsgMobile {
public:
    virtual ~ISendMsgMobile() = default;

    /// The folder that holds the book's model folders.
    virtual std::string GetCommonPath() = 0;
    /// The text of the book's model list, or why there is none.
    virtual Result<std::string> BookModelXML() = 0;

    // Each tells whether the host has opened it. `content` is a title.

    virtual bool HotSpotVideo(const std::string& path, const std::string& content) = 0;
    virtual bool HotSpotAudio(const std::string& path) = 0;
    virtual bool HotSpotImage(const std::string& path, const std::string& content) = 0;
    virtual bool HotLink(const std::string& linkURL) = 0;

    virtual void NotFoundModelContent(const std::string& content) = 0;
    /// Tells the host that the player is closing.
    virtual void UnityQuit() = 0;
};

} // namespace soma
