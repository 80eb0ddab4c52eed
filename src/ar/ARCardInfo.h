#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace soma {

/// Stored as {"x":…,"y":…,"z":…}.
using ARVector3 = Vec3;

/// How a model stands on its picture. The picture lies round the origin, x right and y up, 1 wide, and is seen from -z.
struct ARTransfrom {
    ARVector3 localPosition;
    ARVector3 localEulerAngles;
    float scale = 1;

    void Describe(Fields& fields);
};

/// Ties a printed picture to a model folder. The book list gives one for each picture, and a model folder may keep one
/// in "ARConfig.dat", of which only `transform` is ever used.
struct ARCardInfo {
    static constexpr const char* FileName = "ARConfig.dat";

    std::string imageName;
    std::string imagePath;
    std::string modelName;
    std::string modelPath;
    /// A `TargetType`.
    int imageType = 0;
    std::optional<ARTransfrom> transform;

    /// The picture's file name up to its first dot.
    static std::string ImageNameOf(std::string_view imagePath);

    /// The card in a model folder, which may lie in a zip package.
    static Result<ARCardInfo> Load(const std::string& folder);
    /// The file is ASCII: every other character becomes "?".
    std::string FileText() const;
    [[nodiscard]] Result<> Save(const std::string& folder) const;

    void Describe(Fields& fields);
};

class ARCardInfoList : public Asset {
public:
    std::vector<ARCardInfo> arCardInfoList;

    void Describe(Fields& fields) override { fields.Add("arCardInfoList", arCardInfoList); }
};

} // namespace soma
