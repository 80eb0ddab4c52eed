#pragma once

#include <memory>
#include <string>
#include <vector>

namespace soma {

/// One node of a model's structure tree.
struct IModeData {
    virtual ~IModeData() = default;

    std::string ID;
    std::string Name;
    std::string Index;
    /// Empty for a leaf.
    std::vector<std::shared_ptr<IModeData>> ChildData;
};

} // namespace soma
