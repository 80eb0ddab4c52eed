#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/World.h"

namespace soma {

/// Builds the host objects of component singletons.
class MonoSingletonCreator {
public:
    /// Hosts are then not kept across scene loads, and disposing destroys them at once.
    static inline bool IsUnitTestMode = false;

    /// An active `T` that is in the scene already, as it is; else a new one, on which `OnCreate` has run. Throws
    /// rather than build one while the application ends.
    template <class T>
    static T& CreateMonoSingleton() {
        if (T* existing = World::FindComponent<T>())
            return *existing;
        RefuseDuringShutdown(ClassOf<T>());
        T* created = nullptr;
        if constexpr (requires { T::MonoSingletonPath; })
            created = &CreateComponentOnGameObject<T>(T::MonoSingletonPath, true);
        else
            created = &CreateRoot(ClassOf<T>().name, true).template Add<T>();
        created->OnCreate();
        return *created;
    }

    template <class T>
    static T& CreateComponentOnGameObject(std::string_view path, bool dontDestroy) {
        SceneObject* host = FindGameObject(path, true, dontDestroy);
        return (host ? *host : CreateRoot("Singleton_" + ClassOf<T>().name, dontDestroy)).template Add<T>();
    }

    /// The object at "a/b", where "a" may be anywhere. With `build`, missing levels are made.
    static SceneObject* FindGameObject(std::string_view path, bool build, bool dontDestroy);
    static SceneObject* FindGameObject(SceneObject* root, std::span<const std::string> subPath, int index, bool build,
                                       bool dontDestroy);

private:
    static SceneObject& CreateRoot(std::string name, bool dontDestroy);
    static void RefuseDuringShutdown(const Class& type);
};

} // namespace soma
