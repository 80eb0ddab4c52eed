#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace soma {

/// A video with its caption. Relative paths lie in the streaming-assets folder.
struct VideoInfo {
    std::string ID{};
    std::string Name{};
    std::string Path{};
    std::string Thumb{};
    std::vector<std::string> Tag{};

    void Describe(Fields& fields) {
        fields.Add("ID", ID);
        fields.Add("Name", Name);
        fields.Add("Path", Path);
        fields.Add("Thumb", Thumb);
        fields.Add("Tag", Tag);
    }
};

struct VideoData {
    std::vector<VideoInfo> VideoInfoList;

    void Describe(Fields& fields) { fields.Add("VideoInfoList", VideoInfoList); }
};

} // namespace soma
