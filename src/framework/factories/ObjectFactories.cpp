#include "framework/factories/ObjectFactories.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/core/PerApplication.h"

namespace soma {
namespace {

std::recursive_mutex singletonLock;
PerApplication<std::map<std::string, Any>> singletons;

} // namespace

Any SingletonObjectFactory::Create(const ObjectType& type, std::span<const Any> parameters) {
    const std::lock_guard lock(singletonLock);
    if (!singletons->contains(type.FullName()))
        singletons->emplace(type.FullName(), type.Construct(parameters));
    return singletons->at(type.FullName());
}

void SingletonObjectFactory::Adopt(const Any& target) {
    const std::lock_guard lock(singletonLock);
    singletons->insert_or_assign(ClassNameOf(target), target);
}

Any SingletonObjectFactory::Get(const ObjectType& type) {
    const std::lock_guard lock(singletonLock);
    return singletons->contains(type.FullName()) ? singletons->at(type.FullName()) : Any();
}

void SingletonObjectFactory::ReleaseObject(const Any& object) {
    const std::lock_guard lock(singletonLock);
    if (const auto stored = singletons->extract(ClassNameOf(object)))
        DisposeIfDisposable(stored.mapped());
}

void SingletonObjectFactory::Clear() {
    const std::lock_guard lock(singletonLock);
    for (const auto& [name, instance] : std::exchange(*singletons, {}))
        DisposeIfDisposable(instance);
}

void SingletonObjectFactory::Dispose() {
    const std::lock_guard lock(singletonLock);
    std::exchange(*singletons, {});
}

Any MonoSingletonObjectFactory::Create(const ObjectType& type, std::span<const Any> parameters) {
    const Class& wanted = type.GetClass();
    if (wanted.kind != ClassKind::Component || !wanted.create || &wanted == &ClassOf<Component>())
        throw std::invalid_argument(fmt::format("{} is not a component class", wanted.fullName));
    if (Get(type))
        return {};
    std::string name = fmt::format("[ {}_MonoSigleton ]", wanted.fullName);
    if (!parameters.empty()) {
        Log::Info("{}", parameters.size());
        name = parameters[0] ? parameters[0].ToString() : fmt::format("[ MonoSigleton_ {} ]", wanted.fullName);
    }
    Component* component = SceneObject::Create(std::move(name)).Add(wanted);
    mComponents[wanted.fullName] = component;
    return component;
}

Any MonoSingletonObjectFactory::Get(const ObjectType& type) {
    return mComponents.contains(type.FullName()) ? mComponents.at(type.FullName()) : nullptr;
}

void MonoSingletonObjectFactory::ReleaseObject(const Any& object) {
    if (const auto stored = mComponents.extract(ClassNameOf(object)); stored && stored.mapped())
        stored.mapped()->Owner().Destroy();
}

void MonoSingletonObjectFactory::Clear() {
    for (const auto& [name, component] : std::exchange(mComponents, {}))
        if (component)
            component->Owner().Destroy();
}

Any PoolObjectFactory::Create(const ObjectType& type, std::span<const Any> parameters) {
    const Any instance = type.Construct(parameters);
    const std::lock_guard lock(mLock);
    mPools[type.FullName()].push_back({instance});
    return instance;
}

Any PoolObjectFactory::Get(const ObjectType& type) {
    const std::lock_guard lock(mLock);
    for (PoolData& entry : PoolOf(type.FullName()))
        if (!std::exchange(entry.InUsing, true))
            return entry.Obj;
    return {};
}

void PoolObjectFactory::ReleaseObject(const Any& object) {
    const std::lock_guard lock(mLock);
    const std::string className = ClassNameOf(object);
    auto& pool = PoolOf(className);
    const auto entry =
        std::ranges::find(pool, object.Get<Object>(), [](const PoolData& each) { return each.Obj.Get<Object>(); });
    if (entry == pool.end())
        return;
    if (std::ssize(pool) <= max) {
        entry->InUsing = false;
        return;
    }
    const Any surplus = entry->Obj;
    pool.erase(entry);
    if (pool.empty())
        mPools.erase(className);
    DisposeIfDisposable(surplus);
}

void PoolObjectFactory::Dispose() {
    const std::lock_guard lock(mLock);
    for (const auto& [name, pool] : std::exchange(mPools, {}))
        for (const PoolData& entry : pool)
            DisposeIfDisposable(entry.Obj);
}

std::vector<PoolObjectFactory::PoolData>& PoolObjectFactory::PoolOf(const std::string& className) {
    if (!mPools.contains(className))
        throw std::invalid_argument("类型字典不存在 :" + className);
    return mPools.at(className);
}

} // namespace soma
