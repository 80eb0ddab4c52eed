#pragma once

#include <span>
#include <string>

#include "framework/core/IDisposable.h"
#include "framework/injection/ObjectType.h"
#include "framework/services/ReflectUtil.h"

namespace soma {

/// Makes, hands out and takes back `Object`s. A call that fails throws and changes nothing.
class IObjectFactory : public virtual IDisposable {
public:
    Any CreateObject(const ObjectType& type, std::span<const Any> parameters = {}) { return Create(type, parameters); }
    /// Offers the factory a ready object.
    Any CreateObject(const Any& target) {
        Adopt(target);
        return target;
    }

    Any GetObject(const ObjectType& type) { return Get(type); }
    Any GetObject(std::string_view className) { return Get(ObjectType(ReflectUtil::GetType(className))); }
    template <class T>
    Service<T> GetObject() {
        return Service<T>(Get(ObjectType::Of<T>()));
    }

    virtual void ReleaseObject(const Any& object) = 0;
    virtual void Clear() = 0;

    /// The full name of the object's own class. Throws for what is no `Object`.
    static std::string ClassNameOf(const Any& object);

protected:
    virtual Any Create(const ObjectType& type, std::span<const Any> parameters) = 0;
    virtual void Adopt(const Any&) {}
    virtual Any Get(const ObjectType& type) = 0;

    static void DisposeIfDisposable(const Any& object);
};

} // namespace soma
