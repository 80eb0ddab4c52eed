#pragma once

#include <functional>

#include "framework/core/IDisposable.h"
#include "framework/injection/ObjectType.h"

namespace soma {

class IServiceContainer;

/// What a bind call returns, to say more about the class that it bound.
class BinderInfo {
public:
    BinderInfo(IServiceContainer& owner, ObjectType target) : container(owner), TargetType(target) {}

    IServiceContainer& container;
    const ObjectType TargetType;

    BinderInfo FromInstance(Any instance) const;
    /// Calls `getter` once, now.
    BinderInfo FromMethod(const std::function<Any()>& getter) const { return FromInstance(getter()); }
    /// Builds the one instance now.
    void ToSingleton() const;
    /// Every request gets a new instance.
    void ToTansient() const;
    /// Always throws.
    [[noreturn]] void NoLazy() const;
};

/// Builds services from the classes bound to their interfaces. An instance is a `shared_ptr` or a component.
class IServiceContainer : public virtual IDisposable {
public:
    /// A second binding of an interface warns and changes nothing.
    virtual BinderInfo Bind(const ObjectType& interface, const ObjectType& implementation) = 0;
    virtual BinderInfo Bind(const ObjectType& interface, const ObjectType& implementation, const Any& instance) = 0;
    BinderInfo Bind(const ObjectType& type) { return Bind(type, type); }
    BinderInfo Bind(const ObjectType& type, const Any& instance) { return Bind(type, type, instance); }

    template <class Interface, class Implementation = Interface>
    BinderInfo Bind() {
        return Bind(ObjectType::Of<Interface>(), ObjectType::Of<Implementation>());
    }
    template <class Interface, class Implementation = Interface>
    BinderInfo Bind(const Any& instance) {
        const BinderInfo binder = Bind<Interface, Implementation>().FromInstance(instance);
        Inject(instance);
        return binder;
    }

    /// Does nothing for a target that is no `IInjectable`.
    virtual void Inject(const Any& target) = 0;
    /// With `createMode`, a class that was never bound stands for itself. Throws for a class that cannot be built and
    /// for one that needs itself.
    virtual Any Resolve(const ObjectType& type, bool createMode) = 0;
    template <class T>
    Service<T> Resolve() {
        return Service<T>(Resolve(ObjectType::Of<T>(), true));
    }

    virtual bool ContainsSingleton(const ObjectType& type) const = 0;
    virtual void AddToSingleton(const ObjectType& type, Any instance) = 0;
    virtual void AddToTansient(const ObjectType& type) = 0;
};

} // namespace soma
