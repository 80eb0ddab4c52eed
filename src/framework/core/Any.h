#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "framework/core/Values.h"

namespace soma {

/// A value of any type, or none: the payload of a message and the data of a window. Copies share the value.
///
/// Text is held as `std::string`, and a pointer or reference to an `Object` (or to an interface of one) as a `Handle`.
/// A null pointer of any kind gives an empty `Any`.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}

    template <class T>
        requires(!std::same_as<std::decay_t<T>, Any> && !std::is_null_pointer_v<std::decay_t<T>>)
    Any(T&& value) {
        using Plain = Stored<T>;
        if constexpr (std::is_lvalue_reference_v<T> && std::derived_from<Plain, Object> && !std::copyable<Plain>)
            Hold(Handle<Plain>(&value));
        else if constexpr (std::is_pointer_v<Plain>)
            HoldObject(value);
        else
            Hold(Plain(std::forward<T>(value)));
    }

    /// False also once the object that it points to is destroyed.
    explicit operator bool() const { return mHeld && mHeld->Address(); }

    /// The value if its type is exactly `T`, else null.
    template <class T>
    const T* As() const {
        const auto* holder = dynamic_cast<const Holder<T>*>(mHeld.get());
        return holder ? &holder->value : nullptr;
    }

    /// What is held or pointed to, if it is a `T`; an `Object` may be asked for by any base or interface.
    /// `data.Get<SceneObject>()`, `data.Get<ModelExtensionInfo>()`
    template <class T>
    T* Get() const {
        if (!*this)
            return nullptr;
        if (mHeld->Type() == typeid(T))
            return static_cast<T*>(mHeld->Address());
        if constexpr (std::is_class_v<T>)
            return dynamic_cast<T*>(mHeld->GetObject());
        return nullptr;
    }

    /// See `ToText`. Empty when there is no value.
    std::string ToString() const { return *this ? mHeld->Text() : std::string(); }
    /// Of what is held or pointed to; "null" when there is no value.
    std::string TypeName() const { return *this ? soma::TypeName(mHeld->Type()) : "null"; }

private:
    struct Held {
        virtual ~Held() = default;
        // For a reference these tell of its target.
        virtual const std::type_info& Type() const = 0;
        virtual void* Address() = 0;
        virtual Object* GetObject() = 0;
        virtual std::string Text() const = 0;
    };

    template <class T>
    struct Holder final : Held {
        explicit Holder(T held) : value(std::move(held)) {}

        auto* Target() {
            if constexpr (Reference<T>)
                return value ? &*value : nullptr;
            else
                return &value;
        }
        const std::type_info& Type() const override {
            return typeid(std::remove_pointer_t<decltype(std::declval<Holder>().Target())>);
        }
        void* Address() override { return const_cast<void*>(static_cast<const void*>(Target())); }
        Object* GetObject() override {
            if constexpr (std::is_polymorphic_v<std::remove_pointer_t<decltype(Target())>>)
                return const_cast<Object*>(AsObject(Target()));
            return nullptr;
        }
        std::string Text() const override { return ToText(value); }

        T value;
    };

    template <class T>
    void Hold(T value) {
        mHeld = std::make_shared<Holder<T>>(std::move(value));
    }
    template <class T>
    void HoldObject(T* object) {
        static_assert(std::is_polymorphic_v<T>, "pass plain data by value or in a shared_ptr");
        Hold(Handle<T>(object));
    }

    std::shared_ptr<Held> mHeld;
};

} // namespace soma
