#pragma once

#include "framework/core/Any.h"

namespace soma {

/// What a container or a factory hands out. It keeps a plain object alive, and reads as null when the object is no
/// `T` or is a component that has been destroyed.
template <class T>
class Service {
public:
    using Type = T;

    Service() = default;
    explicit Service(Any object) : mObject(std::move(object)) {}

    T* Get() const { return mObject.Get<T>(); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    const Any& AsAny() const { return mObject; }

private:
    Any mObject;
};

} // namespace soma
