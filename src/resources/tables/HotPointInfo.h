#pragma once

#include "resources/tables/DataInfoBase.h"

namespace soma {

/// One mark point or hotpoint.
struct HotPointInfo {
    std::string Id;
    std::string Position; ///< Relative to its part, as in "1.500,-0.250,3.000".
    std::string Forward;  ///< Its up direction, in the same form.
    std::string Style;    ///< The id of a `MarkStyleData`.
    std::string Type;     ///< "MK" for a mark point, "HT" for a hotpoint.

    void Describe(Fields& fields);
};

/// The marks on one part.
struct HotPointInfoList {
    std::string Id; ///< The part's name.
    std::string Type;
    std::vector<std::shared_ptr<HotPointInfo>> HotPointInfos;

    void Describe(Fields& fields);
};

class ModelHotPointList : public IndexedTable<HotPointInfoList> {
public:
    /// A model is packed three units long, so a mark this far from its part is a fault of the table. Shown, it would
    /// take the camera's fit, and the pen with it, out to where no number is exact.
    static constexpr float MostMarkDistance = 1000;

    /// Leaves out, with a line each, the marks whose place holds a number that is not finite or lies further than
    /// `MostMarkDistance`.
    void Init() override;
    /// Whether any mark has this type, which is not empty.
    bool ContainsType(const std::string& type) const;
    /// The type of the first mark that has this id and a type.
    std::optional<std::string> ContainsID(const std::string& id) const;

private:
    const HotPointInfo* FindTyped(std::string HotPointInfo::* field, const std::string& value) const;
};

} // namespace soma
