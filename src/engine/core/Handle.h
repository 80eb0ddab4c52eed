#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Object.h"

namespace soma {

namespace detail {
[[noreturn]] void ThrowNullHandle();
}

/// The `Object` behind a pointer, which may point to one of its interfaces.
template <class T>
const Object* AsObject(const T* pointer) {
    if constexpr (std::derived_from<T, Object>)
        return pointer;
    else
        return dynamic_cast<const Object*>(pointer);
}

/// A pointer that reads as null once its target is destroyed. Keep handles in fields and across frames; pass plain
/// pointers and references, which are good until the end of the frame.
///
/// `T` is an `Object`, or an interface that an `Object` implements.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : mTarget(target) {
        if (const Object* object = AsObject(target))
            mLife = object->GetLife();
    }
    template <std::derived_from<T> U>
    Handle(U& target) : Handle(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return mLife.IsAlive() ? mTarget : nullptr; }
    operator T*() const { return Get(); }

    /// Using a null handle throws, so the mistake costs one callback and not the program.
    T& operator*() const {
        if (!mLife.IsAlive())
            detail::ThrowNullHandle();
        return *mTarget;
    }
    T* operator->() const { return &**this; }

private:
    T* mTarget = nullptr;
    Life mLife;
};

} // namespace soma
