#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/factories/IObjectFactory.h"

namespace soma {

/// One instance for each class, shared by all factories of this kind and by all threads.
class SingletonObjectFactory : public IObjectFactory {
public:
    void ReleaseObject(const Any& object) override;
    void Clear() override;
    /// Forgets the instances without disposing them.
    void Dispose() override;

private:
    Any Create(const ObjectType& type, std::span<const Any> parameters) override;
    void Adopt(const Any& target) override;
    Any Get(const ObjectType& type) override;
};

/// One component for each class, on an object of its own. A second request to create one gives nothing.
class MonoSingletonObjectFactory : public IObjectFactory {
public:
    void ReleaseObject(const Any& object) override;
    void Clear() override;
    /// Forgets the components and leaves them in the scene.
    void Dispose() override { mComponents.clear(); }

private:
    /// The first parameter names the object.
    Any Create(const ObjectType& type, std::span<const Any> parameters) override;
    Any Get(const ObjectType& type) override;

    std::map<std::string, Handle<Component>> mComponents;
};

/// A new instance for each request.
class TransientObjectFactory : public IObjectFactory {
public:
    void ReleaseObject(const Any& object) override { DisposeIfDisposable(object); }
    void Clear() override {}
    void Dispose() override {}

private:
    Any Create(const ObjectType& type, std::span<const Any> parameters) override { return type.Construct(parameters); }
    Any Get(const ObjectType& type) override { return type.Construct(); }
};

/// Creating always adds an instance, which is in use; getting hands out a released one, or nothing. While a pool holds
/// more than `max`, what is released is disposed and dropped.
class PoolObjectFactory : public IObjectFactory {
public:
    PoolObjectFactory() = default;
    PoolObjectFactory(int least, int most) : min(least), max(most) {}

    const int min = 0;
    const int max = 50;

    void ReleaseObject(const Any& object) override;
    void Clear() override { Dispose(); }
    void Dispose() override;

private:
    struct PoolData {
        Any Obj;
        bool InUsing = true;
    };

    Any Create(const ObjectType& type, std::span<const Any> parameters) override;
    Any Get(const ObjectType& type) override;
    std::vector<PoolData>& PoolOf(const std::string& className);

    /// Recursive, as constructors and `Dispose` of the objects may use the factory.
    std::recursive_mutex mLock;
    std::map<std::string, std::vector<PoolData>> mPools;
};

} // namespace soma
