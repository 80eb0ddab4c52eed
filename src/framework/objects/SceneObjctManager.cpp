/*
 * Maps names to handles of scene objects and answers lookups by name. Components enter and leave
 * through `RegistObject` and `RemoveObject`, and the templates in the header reach their object
 * through `GetObject` or `GetObjectOrWarn`.
 */
#include "framework/objects/SceneObjctManager.h"

#include "engine/core/Log.h"

namespace soma {

void SceneObjctManager::RegistObject(const std::string& name, ISceneObject& object) {
    // Indexing creates an empty entry for a new name. An entry with an empty handle counts as
    // free, so a name can be taken again without having been removed.
    Handle<ISceneObject>& listed = mObjects[name];
    if (listed)
        Log::Warning("对象重名，请检查：{}", name);
    else
        listed = object;
}

// Erases whoever holds the name; the overload below checks the holder first.
void SceneObjctManager::RemoveObject(const std::string& name) {
    mObjects.erase(name);
}

void SceneObjctManager::RemoveObject(const std::string& name, const ISceneObject& object) {
    if (const auto listed = mObjects.find(name); listed != mObjects.end() && listed->second == &object)
        mObjects.erase(listed);
}

SceneObject* SceneObjctManager::GetObject(std::string_view name) const {
    const auto listed = mObjects.find(name);
    // Both an absent name and an entry whose handle has become empty give null.
    return listed != mObjects.end() && listed->second ? listed->second->GetGameObject() : nullptr;
}

void SceneObjctManager::Clear() {
    ManageBase::Clear();
    mObjects.clear();
}

// The warning is logged exactly as passed, as an argument and not as the format, so braces in it
// do no harm.
SceneObject* SceneObjctManager::GetObjectOrWarn(std::string_view name, std::string_view warning) const {
    SceneObject* object = GetObject(name);
    if (!object)
        Log::Warning("{}", warning);
    return object;
}

} // namespace soma
