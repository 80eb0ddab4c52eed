#pragma once

#include "framework/singletons/ISingleton.h"
#include "framework/singletons/MonoSingletonCreator.h"

namespace soma {

/// Holds the one instance of a component class.
template <class T>
class MonoSingletonProperty {
public:
    static T& Instance() {
        if (!mInstance)
            mInstance = MonoSingletonCreator::CreateMonoSingleton<T>();
        return *mInstance;
    }
    static T* Existing() { return mInstance; }

    /// The instance stays to the end of the frame.
    static void Dispose() {
        if (mInstance && MonoSingletonCreator::IsUnitTestMode)
            mInstance->Owner().DestroyNow();
        else if (mInstance)
            mInstance->Owner().Destroy();
    }

private:
    static inline Handle<T> mInstance;
};

/// A component that exists once, made on first use on an object of its own that is kept across scene loads. That
/// object is a root named after the class, unless the class gives a place:
///
///     class UIControlManager : public MonoSingleton<UIControlManager, ControlBase<UIModuleManager>> {
///     public:
///         static constexpr std::string_view MonoSingletonPath = "[控制器]/UIControlManager";
template <class T, std::derived_from<Component> Base = Component>
class MonoSingleton : public Base, public ISingleton {
public:
    static T& Instance() { return MonoSingletonProperty<T>::Instance(); }
    /// Null rather than a new one. Use it in `Disabled`, `Destroyed`, `Dispose` and destructors: they also run when
    /// the application ends, and `Instance` then throws if the singleton has gone first.
    static T* Existing() { return MonoSingletonProperty<T>::Existing(); }

    void OnCreate() override {}
    /// Destroys the host object at the end of the frame.
    void Dispose() override {
        if (MonoSingletonCreator::IsUnitTestMode)
            this->Owner().Root().DestroyNow();
        else
            this->Owner().Destroy();
    }
};

} // namespace soma
