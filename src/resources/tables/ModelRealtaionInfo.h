#pragma once

#include "resources/tables/DataInfoBase.h"

namespace soma {

/// What is known about one part.
struct ModelRealtaionInfo {
    std::string Id; ///< The part's name.
    std::string NameCN;
    std::string NameEN;
    std::string ResumeId;                  ///< The `ModelExtensionInfo` that describes it.
    std::vector<std::string> ReleationIds; ///< Further `ModelExtensionInfo` entries.

    void Describe(Fields& fields);
};

class ModelRealtaionInfoList : public IndexedTable<ModelRealtaionInfo> {
public:
    std::optional<std::string> GetResumeID(const std::string& id) const;
};

} // namespace soma
