#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace soma {

/// Says whether an asset is of the class that was asked for.
using AssetType = bool (*)(const Asset&);

template <class T>
bool IsAssetOfType(const Asset& asset) {
    return dynamic_cast<const T*>(&asset) != nullptr;
}

/// Every asset must be a `T`.
template <class T>
std::vector<std::shared_ptr<T>> CastAssets(const std::vector<std::shared_ptr<Asset>>& assets) {
    std::vector<std::shared_ptr<T>> typed;
    for (const auto& asset : assets)
        typed.push_back(std::static_pointer_cast<T>(asset));
    return typed;
}

} // namespace soma
