/*
 * Resolves a slash-separated path to a scene object one level at a time, building absent levels on
 * request, and makes root objects that can outlast a scene load. The header's templates get a host
 * from here and then add their component to it.
 */
#include "framework/singletons/MonoSingletonCreator.h"

#include <stdexcept>

#include "engine/core/Strings.h"

namespace soma {

SceneObject* MonoSingletonCreator::FindGameObject(std::string_view path, bool build, bool dontDestroy) {
    return path.empty() ? nullptr : FindGameObject(nullptr, strings::Split(path, '/'), 0, build, dontDestroy);
}

SceneObject* MonoSingletonCreator::FindGameObject(SceneObject* root, std::span<const std::string> subPath, int index,
                                                  bool build, bool dontDestroy) {
    // With a null root the first name is looked up in the whole world, each later one under the
    // object just found. If only "a" of "a/b" exists, level 0 finds it and level 1 creates "b"
    // below it.
    for (int level = index; level < std::ssize(subPath); ++level) {
        const std::string& name = subPath[level];
        SceneObject* found = root ? root->Find(name) : World::Find(name);
        if (!found && !build)
            return nullptr;
        // `dontDestroy` reaches only a root that is created here; an existing one keeps the
        // setting it has.
        if (!found)
            found = root ? &SceneObject::Create(name, root) : &CreateRoot(name, dontDestroy && level == 0);
        root = found;
    }
    return root;
}

SceneObject& MonoSingletonCreator::CreateRoot(std::string name, bool dontDestroy) {
    SceneObject& root = SceneObject::Create(std::move(name));
    if (dontDestroy && !IsUnitTestMode)
        root.KeepAcrossScenes();
    return root;
}

void MonoSingletonCreator::RefuseDuringShutdown(const Class& type) {
    if (World::IsShuttingDown())
        throw std::logic_error(fmt::format("{} is gone as the application ends: ask with Existing()", type.name));
}

} // namespace soma
