#include "framework/factories/FactoryContainer.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/core/PerApplication.h"

namespace soma {

FactoryContainer& FactoryContainer::Container() {
    static PerApplication<FactoryContainer> container;
    return *container;
}

void FactoryContainer::Register(const std::string& name, const ObjectType& type, FactoryType kind,
                                const Arguments& arguments) {
    if (type.IsAbstract())
        throw std::invalid_argument("类型为接口和抽象类不能注册！");
    IObjectFactory& factory = FactoryForNew(name, kind);
    Log::Info("{}", TypeName(typeid(factory)));
    factory.CreateObject(type, arguments);
    mEntries.emplace(name, Entry{&factory, std::nullopt});
}

void FactoryContainer::Register(const ObjectType& key, const ObjectType& type, FactoryType kind,
                                const Arguments& arguments) {
    Register(key.FullName(), type, kind, arguments);
    mEntries.at(key.FullName()).key = key;
}

void FactoryContainer::RegisterReady(const ObjectType& key, const Any& target, FactoryType kind) {
    IObjectFactory& factory = FactoryForNew(key.FullName(), kind);
    factory.CreateObject(target);
    mEntries.emplace(key.FullName(), Entry{&factory, key});
}

Any FactoryContainer::GetObject(const std::string& name, const ObjectType& type) {
    if (!mEntries.contains(name))
        throw std::invalid_argument("该类型没有注册！" + name);
    return mEntries.at(name).factory->GetObject(type);
}

void FactoryContainer::ReleaseObject(const std::string& name, const Any& target) {
    if (!mEntries.contains(name))
        throw std::invalid_argument("类型不存在！" + name);
    mEntries.at(name).factory->ReleaseObject(target);
}

void FactoryContainer::ReleaseObject(const Any& target) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : mEntries)
        if (entry.key && entry.key->IsAbstract() && entry.key->IsInstance(target))
            names.push_back(name);
    if (const std::string own = IObjectFactory::ClassNameOf(target); names.empty() && mEntries.contains(own))
        names.push_back(own);
    for (const std::string& name : names)
        ReleaseObject(name, target);
}

void FactoryContainer::Clear() {
    for (const auto& [name, entry] : std::exchange(mEntries, {}))
        entry.factory->Clear();
}

IObjectFactory& FactoryContainer::FactoryForNew(const std::string& name, FactoryType kind) {
    if (mEntries.contains(name))
        throw std::invalid_argument("类型重复！" + name);
    switch (kind) {
    case FactoryType::Singleton:
        return mSingletons;
    case FactoryType::MonoSingleton:
        return mComponents;
    case FactoryType::Pool:
        return mPools;
    default:
        return mTransients;
    }
}

} // namespace soma
