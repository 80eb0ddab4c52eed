#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

#include <optional>

namespace soma {

/// One label on a part. Its place is in the part's own space, as decimal texts.
struct SignLabel {
    SignLabel() = default;
    /// Keeps two decimals.
    SignLabel(std::string id, std::string name, Vec3 position, Vec3 angle);

    /// Also the id of its details.
    std::string ID;
    std::string Name;
    std::string Pos_X, Pos_Y, Pos_Z;
    std::string Angle_X, Angle_Y, Angle_Z;

    // Nothing when a text is no number.
    std::optional<Vec3> GetPosition() const;
    std::optional<Vec3> GetAgle() const;
    void Describe(Fields& fields);
};

/// The label file of one part.
struct SignLabelInfo {
    std::string ID;
    /// "SignInfoLineLabel" or "SignInfoNormal".
    std::string Type;
    std::vector<SignLabel> SignLabelList;

    void Describe(Fields& fields);
};

struct SignInfoData {
    std::vector<SignLabelInfo> SignLabelInfoList;

    void Describe(Fields& fields) { fields.Add("SignLabelInfoList", SignLabelInfoList); }
};

} // namespace soma
