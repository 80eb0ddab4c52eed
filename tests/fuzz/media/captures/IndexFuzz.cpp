// The JSON index of a folder of captures or of saved views, read and then used as its windows use it. The first byte
// of an input picks which of the two, and the rest is the file.

#include "fuzz/Fuzz.h"
#include "media/captures/ThumbInfoData.h"

namespace soma::fuzz {
namespace {

std::unique_ptr<ThumbInfoData> IndexOfKind(std::uint8_t kind) {
    if (kind % 2 == 0)
        return std::make_unique<ThumbInfoData>();
    return std::make_unique<ModelViewData>();
}

Bytes WithKind(std::uint8_t kind, std::string_view text) {
    Bytes file{kind};
    file.insert(file.end(), text.begin(), text.end());
    return file;
}

} // namespace

std::vector<Bytes> Seeds() {
    const ThumbInfo capture{"20261229041500", "心脏", "2026/12/29 04:15:00", "/home/u/ScreenShot/s_20261229041500",
                            "/home/u/ScreenShot/20261229041500"};
    ThumbInfoData captures;
    captures.Add(capture);
    ModelViewData views;
    views.Add(capture);
    views.AddViewData({.modelID = "Eye", .CamDistance = 3, .ShowObjects = "0,1,2", .HideObjects = "3"});
    return {WithKind(0, ToJson(captures)), WithKind(1, ToJson(views)), WithKind(0, "")};
}

void Run(ByteView input) {
    if (input.empty())
        return;
    const auto index = IndexOfKind(input[0]);
    if (!index->Read(AsText(input.subspan(1))))
        return;
    while (!index->ScreenShotInfoList.empty()) {
        const std::string id = index->ScreenShotInfoList.back().ID;
        if (!index->GetInfo(id))
            return;
        index->Remove(id);
    }
}

} // namespace soma::fuzz
