#pragma once

#include "engine/core/Fields.h"

namespace soma {

/// A tree of parts. It is no table, so the store reads it and drops it.
struct ModelTreeStuctureInfo {
    std::string Id;
    std::vector<std::shared_ptr<ModelTreeStuctureInfo>> Children;

    void Add(std::shared_ptr<ModelTreeStuctureInfo> child) { Children.push_back(std::move(child)); }
    void Describe(Fields& fields);
};

} // namespace soma
