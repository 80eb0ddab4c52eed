#pragma once

#include <memory>
#include <mutex>

#include "engine/scene/World.h"
#include "framework/singletons/ISingleton.h"

namespace soma {

class SingletonCreator {
public:
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        auto instance = std::make_unique<T>();
        instance->OnCreate();
        return instance;
    }
};

/// The one instance of a plain class, made on first use from any thread. It lives until the application ends.
template <class T>
class SingletonProperty {
public:
    static T& Instance() {
        const std::lock_guard lock(mLock);
        if (!mInstance) {
            mInstance = SingletonCreator::CreateSingleton<T>().release();
            World::AtShutdown([] { Take(); });
        }
        return *mInstance;
    }

    /// The next `Instance` makes a new one; the old one lasts to the end of the frame. Main thread only.
    static void Dispose() { World::KeepUntilEndOfFrame(Take()); }

private:
    static std::unique_ptr<T> Take() {
        const std::lock_guard lock(mLock);
        return std::unique_ptr<T>(std::exchange(mInstance, nullptr));
    }

    static inline std::mutex mLock;
    static inline T* mInstance = nullptr;
};

/// `class Menu : public Singleton<Menu>`
template <class T>
class Singleton : public Object, public ISingleton {
public:
    static T& Instance() { return SingletonProperty<T>::Instance(); }

    void OnCreate() override {}
    void Dispose() override { SingletonProperty<T>::Dispose(); }

protected:
    Singleton() = default;
};

} // namespace soma
