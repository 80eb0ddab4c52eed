#pragma once

#include <map>
#include <string>

#include "framework/core/Any.h"

namespace soma {

/// Objects by text key. The first registration of a key wins for as long as its object lives.
class ObjectTable {
public:
    void Add(std::string_view id, Any object);
    /// Empty for an absent key.
    const Any& Find(std::string_view id) const;
    void Remove(std::string_view id);
    void Clear();

private:
    std::map<std::string, Any, std::less<>> mObjects;
};

} // namespace soma
