/*
 * Wraps two kinds of list, pictures and AttentionInfo records, each in a struct whose Describe
 * gives the list a key of its own.
 */
#pragma once

#include "media/captures/ImageInfo.h"

namespace soma {

struct ImageData {
    /// Named for videos, which have lists of the same kind.
    std::vector<ImageInfo> VideoInfoList;

    void Describe(Fields& fields) { fields.Add("VideoInfoList", VideoInfoList); }
};

struct AttentionInfo {
    std::string ID;
    std::string Name;
    std::string Belong;
    // The initializer matters: a plain bool has no value of its own until something sets it.
    bool IsRight = false;
    std::string Info;

    void Describe(Fields& fields) {
        fields.Add("ID", ID);
        fields.Add("Name", Name);
        fields.Add("Belong", Belong);
        fields.Add("IsRight", IsRight);
        fields.Add("Info", Info);
    }
};

struct AttentionInfoList {
    std::vector<AttentionInfo> AttentionInfos;

    void Describe(Fields& fields) { fields.Add("AttentionInfos", AttentionInfos); }
};

} // namespace soma
