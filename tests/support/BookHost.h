#pragma once

#include <string>

#include "ar/ISendMsgMobile.h"
#include "engine/core/Object.h"

namespace soma::test {

/// A host whose book lies in `book` and whose list is `list`, unless it has none; it opens nothing.
struct BookHost : Object, ISendMsgMobile {
    std::string GetCommonPath() override { return book; }
    Result<std::string> BookModelXML() override {
        if (hasList)
            return list;
        return Fail("the host has no list");
    }
    bool HotSpotVideo(const std::string&, const std::string&) override { return false; }
    bool HotSpotAudio(const std::string&) override { return false; }
    bool HotSpotImage(const std::string&, const std::string&) override { return false; }
    bool HotLink(const std::string&) override { return false; }
    void NotFoundModelContent(const std::string&) override {}
    void UnityQuit() override {}

    std::string book, list;
    bool hasList = true;
};

} // namespace soma::test
