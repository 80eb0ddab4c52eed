#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace soma {

/// A picture or a video with its caption. Relative paths lie in the streaming-assets folder.
struct ImageInfoBase {
    std::string Name{};
    std::string Path{};

    void Describe(Fields& fields) {
        fields.Add("Name", Name);
        fields.Add("Path", Path);
    }
};

struct ImageInfo : ImageInfoBase {
    std::string ID{};
    std::string Thumb{};
    std::vector<std::string> Tag{};

    void Describe(Fields& fields) {
        ImageInfoBase::Describe(fields);
        fields.Add("ID", ID);
        fields.Add("Thumb", Thumb);
        fields.Add("Tag", Tag);
    }
};

} // namespace soma
