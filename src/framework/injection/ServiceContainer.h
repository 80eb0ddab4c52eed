#pragma once

#include <map>
#include <set>
#include <string>

#include "framework/injection/IServiceContainer.h"

namespace soma {

class ServiceContainer : public IServiceContainer {
public:
    using IServiceContainer::Bind;
    using IServiceContainer::Resolve;

    BinderInfo Bind(const ObjectType& interface, const ObjectType& implementation) override;
    BinderInfo Bind(const ObjectType& interface, const ObjectType& implementation, const Any& instance) override;
    void Inject(const Any& target) override;
    Any Resolve(const ObjectType& type, bool createMode) override;
    bool ContainsSingleton(const ObjectType& type) const override { return mSingletons.contains(type.FullName()); }
    void AddToSingleton(const ObjectType& type, Any instance) override;
    void AddToTansient(const ObjectType& type) override;
    void Dispose() override;

private:
    Any Obtain(const ObjectType& type, bool createMode);
    Any Build(const ObjectType& implementation);

    // All by full class name.
    std::map<std::string, ObjectType> mImplementations;
    std::map<std::string, Any> mSingletons;
    std::set<std::string> mTransient;
    std::set<std::string> mBeingBuilt;
};

} // namespace soma
