#include "framework/injection/ServiceContainer.h"

#include <stdexcept>

#include "framework/injection/Injector.h"

namespace soma {

BinderInfo ServiceContainer::Bind(const ObjectType& interface, const ObjectType& implementation) {
    if (!mImplementations.emplace(interface.FullName(), implementation).second)
        Log::Warning("该类型已存在!{}", interface.FullName());
    return {*this, interface};
}

BinderInfo ServiceContainer::Bind(const ObjectType& interface, const ObjectType& implementation, const Any& instance) {
    Bind(implementation);
    AddToSingleton(interface, instance);
    Inject(instance);
    return {*this, interface};
}

void ServiceContainer::Inject(const Any& target) {
    if (auto* injectable = target.Get<IInjectable>())
        injectable->Inject(Injector([this](const ObjectType& type) { return Obtain(type, true); }));
}

Any ServiceContainer::Resolve(const ObjectType& type, bool createMode) {
    const Any instance = Obtain(type, createMode);
    Inject(instance);
    return instance;
}

void ServiceContainer::AddToSingleton(const ObjectType& type, Any instance) {
    mSingletons[type.FullName()] = std::move(instance);
}

void ServiceContainer::AddToTansient(const ObjectType& type) {
    mSingletons.erase(type.FullName());
    mTransient.insert(type.FullName());
}

void ServiceContainer::Dispose() {
    mImplementations.clear();
    mSingletons.clear();
    mTransient.clear();
}

Any ServiceContainer::Obtain(const ObjectType& type, bool createMode) {
    const std::string& name = type.FullName();
    const bool isShared = !mTransient.contains(name);
    if (isShared && ContainsSingleton(type))
        return mSingletons.at(name);
    const auto bound = mImplementations.find(name);
    if (bound == mImplementations.end() && !createMode)
        return {};

    if (!mBeingBuilt.insert(name).second)
        throw std::logic_error(fmt::format("{} depends on itself", name));
    Any instance;
    try {
        instance = Build(bound == mImplementations.end() ? type : bound->second);
    } catch (...) {
        mBeingBuilt.erase(name);
        throw;
    }
    mBeingBuilt.erase(name);
    if (isShared)
        AddToSingleton(type, instance);
    return instance;
}

Any ServiceContainer::Build(const ObjectType& implementation) {
    Log::Info("{}", implementation.FullName());
    std::vector<Any> arguments;
    for (const ObjectType& parameter : implementation.Parameters())
        arguments.push_back(Obtain(parameter, true));
    const Any instance = implementation.Construct(arguments);
    if (arguments.empty())
        Inject(instance);
    return instance;
}

} // namespace soma
