#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace soma {

class GameUtil {
public:
    /// The active objects with that tag, the first of each name. Each is given an `ObjectControlBase`.
    static std::vector<SceneObject*> GetObjectListByTag(std::string_view tagName);
};

} // namespace soma
