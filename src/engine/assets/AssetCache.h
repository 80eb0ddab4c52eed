#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Object.h"

namespace soma {

/// Remembers assets by path for as long as somebody else holds them.
class AssetCache {
public:
    std::shared_ptr<Asset> Find(const std::string& path) const {
        const auto found = mAssets.find(path);
        return found == mAssets.end() ? nullptr : found->second.lock();
    }

    void Add(const std::string& path, const std::shared_ptr<Asset>& asset) { mAssets[path] = asset; }

private:
    std::unordered_map<std::string, std::weak_ptr<Asset>> mAssets;
};

} // namespace soma
