#pragma once

#include "framework/services/ObjectTable.h"

namespace soma {

/// The service locator.
///
///     SimpleContext::Regist<IMessenger>(std::make_shared<Messenger>());
///     SimpleContext::Regist<IProgressBar>(this);
///     SimpleContext::Get<IResLoad>()->LoadAssetBundle(name);
///
/// The first registration of a key wins silently, so whoever goes on using the object it offered keeps a `shared_ptr`
/// of its own. Services are released when the application ends; their destructors find the locator empty.
class SimpleContext {
public:
    /// The locator shares in owning the service.
    template <class T>
    static void Regist(std::type_identity_t<std::shared_ptr<T>> service) {
        Regist(KeyOf<T>(), std::move(service));
    }
    /// For a component or another `Object` that has its own owner. Its key is free again once it is destroyed.
    template <class T>
    static void Regist(std::type_identity_t<T*> service) {
        Regist(KeyOf<T>(), service);
    }
    static void Regist(std::string_view id, Any service) { Table().Add(id, std::move(service)); }

    /// Null when the key is absent or holds something else.
    template <class T>
    static T* Get(std::string_view id = KeyOf<T>()) {
        return Table().Find(id).Get<T>();
    }

    template <class T>
    static void Remove() {
        Remove(KeyOf<T>());
    }
    static void Remove(std::string_view id) { Table().Remove(id); }
    static void Clear() { Table().Clear(); }

private:
    template <class T>
    static std::string_view KeyOf() {
        return ClassOf<T>().fullName;
    }
    static ObjectTable& Table();
};

} // namespace soma
