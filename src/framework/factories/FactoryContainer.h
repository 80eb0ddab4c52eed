#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/factories/ObjectFactories.h"

namespace soma {

enum class FactoryType { Singleton, MonoSingleton, Transient, Pool };

/// Sends each request to the factory that its name was registered with. A class stands for its full name. A name that
/// is taken, or unknown, throws.
class FactoryContainer : public virtual IDisposable {
public:
    using Arguments = std::vector<Any>;

    static FactoryContainer& Container();

    /// The factory builds its first instance now.
    void Register(const std::string& name, const ObjectType& type, FactoryType kind, const Arguments& arguments = {});
    void Register(const ObjectType& key, const ObjectType& type, FactoryType kind, const Arguments& arguments = {});
    template <class T>
    void Register(const std::string& name, FactoryType kind, const Arguments& arguments = {}) {
        Register(name, ObjectType::Of<T>(), kind, arguments);
    }
    template <class Interface, class T = Interface>
    void Register(FactoryType kind, const Arguments& arguments = {}) {
        Register(ObjectType::Of<Interface>(), ObjectType::Of<T>(), kind, arguments);
    }
    /// With a ready object.
    template <class T>
    void Register(std::shared_ptr<Object> target, FactoryType kind) {
        RegisterReady(ObjectType::Of<T>(), target, kind);
    }

    Any GetObject(const std::string& name, const ObjectType& type);
    Any GetObject(const ObjectType& key, const ObjectType& type) { return GetObject(key.FullName(), type); }
    template <class T>
    Service<T> GetObject(const std::string& name) {
        return Service<T>(GetObject(name, ObjectType::Of<T>()));
    }
    template <class Interface, class T = Interface>
    Service<T> GetObject() {
        return GetObject<T>(ClassOf<Interface>().fullName);
    }

    void ReleaseObject(const std::string& name, const Any& target);
    void ReleaseObject(const ObjectType& key, const Any& target) { ReleaseObject(key.FullName(), target); }
    template <class T>
    void ReleaseObject(const Any& target) {
        ReleaseObject(ClassOf<T>().fullName, target);
    }
    /// Under each registered interface that it implements, or else under its own class if that is registered.
    void ReleaseObject(const Any& target);

    void Clear();
    void Dispose() override { Clear(); }

private:
    struct Entry {
        IObjectFactory* factory;
        /// The class that gave the name.
        std::optional<ObjectType> key;
    };

    void RegisterReady(const ObjectType& key, const Any& target, FactoryType kind);
    IObjectFactory& FactoryForNew(const std::string& name, FactoryType kind);

    SingletonObjectFactory mSingletons;
    MonoSingletonObjectFactory mComponents;
    TransientObjectFactory mTransients;
    PoolObjectFactory mPools;
    std::map<std::string, Entry> mEntries;
};

} // namespace soma
