#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/injection/IServiceContainer.h"

namespace soma {

class ApplicationContext;

/// A container and named values. With `cascade`, a name that is absent is looked up in the parent.
class Context : public virtual IDisposable {
public:
    explicit Context(std::shared_ptr<IServiceContainer> container = nullptr, std::shared_ptr<Context> parent = nullptr);

    static ApplicationContext& GetApplicationContext();
    /// Null when there is none, or it is no `T`.
    template <class T = Context>
    static T* GetContext(const std::string& key) {
        return dynamic_cast<T*>(FindContext(key));
    }
    /// Throws when the name is taken.
    static void AddContext(const std::string& key, std::shared_ptr<Context> context);
    /// Throws when the name is unknown.
    static void RemoveContext(const std::string& key);

    IServiceContainer& GetContainer() const { return *mContainer; }
    Any GetService(const ObjectType& type, bool createMode) const { return mContainer->Resolve(type, createMode); }
    template <class T>
    Service<T> GetService() const {
        return mContainer->Resolve<T>();
    }
    void Inject(const Any& target) const { mContainer->Inject(target); }
    /// Injects every stored value.
    void InjectCacheObject() const;

    // The forms without a name use the full name of `T`.

    bool Contains(std::string_view name, bool cascade = true) const;
    void Set(const std::string& name, Any value) { mAttributes[name] = std::move(value); }
    template <class T>
    void Set(Any value) {
        Set(ClassOf<T>().fullName, std::move(value));
    }
    Any Get(std::string_view name, bool cascade = true) const;
    template <class T>
    T* Get(std::string_view name, bool cascade) const {
        return Get(name, cascade).Get<T>();
    }
    template <class T>
    T* Get(std::same_as<bool> auto cascade) const {
        return Get<T>(ClassOf<T>().fullName, cascade);
    }
    void Remove(const std::string& name) { mAttributes.erase(name); }
    template <class T>
    void Remove() {
        Remove(ClassOf<T>().fullName);
    }

    void Dispose() override;

private:
    static Context* FindContext(const std::string& key);

    std::shared_ptr<IServiceContainer> mContainer;
    std::shared_ptr<Context> mParent;
    std::map<std::string, Any, std::less<>> mAttributes;
};

class ApplicationContext : public Context {
public:
    explicit ApplicationContext(std::shared_ptr<IServiceContainer> container = nullptr)
        : Context(std::move(container)) {}

    /// The stored `T`, or a new one on an object that is kept across scene loads.
    template <std::derived_from<Component> T>
    T& CreateMonoSingleton() {
        if (T* stored = Get<T>(true))
            return *stored;
        SceneObject& host = SceneObject::Create(ClassOf<T>().name);
        host.KeepAcrossScenes();
        T& created = host.Add<T>();
        Set<T>(created);
        Inject(created);
        return created;
    }

    template <std::derived_from<Component> T>
    void DisposeMonosigleton() {
        if (T* stored = Get<T>(true)) {
            stored->Owner().Destroy();
            Remove<T>();
        }
    }
};

} // namespace soma
