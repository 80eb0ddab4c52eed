#pragma once

#include <string>
#include <utility>

#include "engine/core/Action.h"
#include "framework/core/Values.h"

namespace soma {

/// A value that tells its listeners when it really changes. Hold scene objects as `Handle`, and records and lists as
/// `shared_ptr` or `SharedList`, which compare by identity.
template <class T>
class BindableProperty {
public:
    /// Takes the old value and the new one, only the new one, or nothing.
    using ValueChangedHandler = Action<const T&, const T&>;

    BindableProperty() = default;
    explicit BindableProperty(T value) : mValue(std::move(value)) {}

    ValueChangedHandler OnValueChanged;

    const T& Value() const { return mValue; }
    void SetValue(T value) {
        if (Equals(mValue, value))
            return;
        const T old = std::exchange(mValue, value);
        OnValueChanged(old, value);
    }

    void AddListener(const ValueChangedHandler& handler) { OnValueChanged.Add(handler); }
    void RemoveListener(const ValueChangedHandler& handler) { OnValueChanged.Remove(handler); }

    template <class Owner, class F>
    void AddListener(Owner* owner, F function) {
        OnValueChanged.Add(owner, std::move(function));
    }
    template <class Owner, class F>
    void RemoveListener(Owner* owner, F function) {
        OnValueChanged.Remove(owner, std::move(function));
    }

    std::string ToString() const { return ToText(mValue); }

private:
    T mValue = Nothing<T>();
};

template <class T>
using ValueChangedHandler = BindableProperty<T>::ValueChangedHandler;

} // namespace soma
