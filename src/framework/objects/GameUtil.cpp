/*
 * Reduces the objects that carry a tag to one for each name, in the order the world returns them,
 * and equips those it keeps.
 */
#include "framework/objects/GameUtil.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/objects/ObjectControlBase.h"

namespace soma {

std::vector<SceneObject*> GameUtil::GetObjectListByTag(std::string_view tagName) {
    std::vector<SceneObject*> objects;
    for (SceneObject* object : World::FindAllWithTag(tagName)) {
        // Names are compared before anything is added, so a repeat gets no component here. For
        // objects named A, B, A the result holds the first A and B, and the second A is logged.
        if (std::ranges::find(objects, object->Name(), &SceneObject::Name) != objects.end()) {
            Log::Info("场景中存在重名对象:{}", object->Name());
            continue;
        }
        object->GetOrAdd<ObjectControlBase>();
        objects.push_back(object);
    }
    return objects;
}

} // namespace soma
